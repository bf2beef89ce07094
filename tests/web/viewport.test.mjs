// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The pages on phones and tablets, in Chromium's mobile emulation with touch: the window
// whole on every viewport (scaled to fill a phone's or a tablet's, on a desktop's at its
// stored place where it fits there, moved as little as it must where it fits elsewhere), every
// text in its box, no sideways scroll, a refit on turning the device, and a tap and a drag
// as good as the mouse.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { storedLayout } from './stored-layout.mjs';
import { instruction, servedPagesInABrowser, textsOutsideTheirBoxes } from './support.mjs';

const session = servedPagesInABrowser();

// Each page with its window's stored place.
const pages = ['app/zapovik.html', 'app/zapovik-fixed.html'].map((page) => {
  const [left, top] = storedLayout(page).place;
  return { page, stored: { left, top } };
});
const phone = { width: 360, height: 640 };
const tablet = { width: 768, height: 1024 };
const turned = ({ width, height }) => ({ width: height, height: width });
const devices = [
  ['a phone upright', phone],
  ['a phone turned', turned(phone)],
  ['a tablet upright', tablet],
  ['a tablet turned', turned(tablet)],
];
const mobile = (viewport) => ({ viewport, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });

// Where the window should be on a viewport, from its frame's own size. A viewport no larger
// than a tablet's, each way up, has the window scaled to fill it, up or down, below the strip
// at the top kept for «На весь екран»; a larger one has it as on a desktop.
const controlStrip = 44;
function expectedPlace({ left, top }, { width, height }, viewport) {
  if (viewport.width <= 1024 && viewport.height <= 1024) {
    const below = viewport.height - controlStrip;
    const scale = Math.min(viewport.width / width, below / height);
    return { left: (viewport.width - width * scale) / 2, top: controlStrip + (below - height * scale) / 2, scale };
  }
  const scale = Math.min(1, viewport.width / width, viewport.height / height);
  if (scale < 1) {
    return { left: (viewport.width - width * scale) / 2, top: (viewport.height - height * scale) / 2, scale };
  }
  return { left: Math.min(left, viewport.width - width), top: Math.min(top, viewport.height - height), scale };
}

const shownWindow = (page) =>
  page.evaluate(() => {
    const frame = document.querySelector('.zapovik-window');
    const box = frame.getBoundingClientRect();
    const view = document.documentElement;
    return {
      frame: { width: frame.offsetWidth, height: frame.offsetHeight },
      box: { left: box.left, top: box.top, right: box.right, bottom: box.bottom, scale: box.width / frame.offsetWidth },
      viewport: { width: view.clientWidth, height: view.clientHeight },
      scrollsSideways: view.scrollWidth > view.clientWidth,
    };
  });

function assertPlaced(shown, stored, viewport) {
  assert.deepEqual(shown.viewport, viewport, 'the page is as wide as the device (its viewport declaration)');
  const wanted = expectedPlace(stored, shown.frame, viewport);
  const near = (a, b) => Math.abs(a - b) < 0.5;
  assert.ok(near(shown.box.scale, wanted.scale), `scaled ${shown.box.scale}, not ${wanted.scale}`);
  assert.ok(near(shown.box.left, wanted.left) && near(shown.box.top, wanted.top),
    `at ${shown.box.left}, ${shown.box.top}, not ${wanted.left}, ${wanted.top}`);
  assert.ok(shown.box.left >= 0 && shown.box.top >= 0 && shown.box.right <= viewport.width + 0.5 &&
    shown.box.bottom <= viewport.height + 0.5, `the window whole: ${JSON.stringify(shown.box)}`);
  assert.equal(shown.scrollsSideways, false, 'nothing scrolls sideways');
}

for (const { page: name, stored } of pages) {
  describe(name, () => {
    for (const [device, viewport] of devices) {
      test(`on ${device} the window is whole, every text in its box`, async () => {
        const page = await session.open(name, { context: mobile(viewport) });
        assertPlaced(await shownWindow(page), stored, viewport);
        assert.deepEqual(await textsOutsideTheirBoxes(page), []);
        assert.deepEqual(page.problems, []);
        await page.context().close();
      });
    }

    test('turning the device refits the window, and a desktop viewport gives back its stored place', async () => {
      const page = await session.open(name, { context: mobile(phone) });
      for (const viewport of [turned(phone), phone, tablet, turned(tablet), { width: 1100, height: 420 }]) {
        // The page refits on the resize event, which comes a moment after the new size.
        await page.evaluate(() => {
          window.resized = new Promise((resolve) => addEventListener('resize', resolve, { once: true }));
        });
        await page.setViewportSize(viewport);
        await page.evaluate(() => window.resized);
        assertPlaced(await shownWindow(page), stored, viewport);
      }
      const { box } = await shownWindow(page);
      assert.deepEqual([box.left, box.top, box.scale], [stored.left, stored.top, 1]);
      assert.deepEqual(page.problems, []);
      await page.context().close();
    });

    for (const [device, viewport] of devices) {
      test(`on ${device} a tap on Start starts at once, and the window takes no double-tap zoom`, async () => {
        const page = await session.open(name, { context: mobile(viewport) });
        assert.equal(await page.locator('.zapovik-window').evaluate((frame) => getComputedStyle(frame).touchAction),
          'manipulation');
        await page.evaluate(() => {
          window.clickDelay = new Promise((resolve) => {
            let touched;
            document.addEventListener('touchend', (event) => { touched = event.timeStamp; }, { capture: true, once: true });
            document.addEventListener('click', (event) => resolve(event.timeStamp - touched), { capture: true, once: true });
          });
        });
        await page.tap('[data-name=Button1]');
        const delay = await page.evaluate(() => window.clickDelay);
        assert.ok(delay < 100, `the click came ${delay} ms after the tap`);
        assert.equal(await page.locator('[data-name=Label1]').textContent(), instruction);
        assert.equal(await page.locator('[data-name=Label1]').isVisible(), true, 'the tap started the dictation');
        assert.equal(await page.locator('[data-name=Button1]').isDisabled(), true);
        assert.deepEqual(page.problems, []);
        await page.context().close();
      });
    }
  });
}

// A touch that goes down on the box at the first of the fractions along it (0 its left
// edge, 1 its right), moves through the others and lifts.
async function touchAlong(page, box, ...along) {
  const cdp = await page.context().newCDPSession(page);
  const point = (fraction) => [{ x: box.x + box.width * fraction, y: box.y + box.height / 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(along[0]) });
  for (const fraction of along.slice(1)) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(fraction) });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

for (const [device, viewport] of devices) {
  test(`on ${device} a tap on the track and a drag move the slider`, async () => {
    const page = await session.open('app/zapovik.html', { context: mobile(viewport) });
    const slider = page.locator('[data-name=TrackBar1]');
    const seconds = page.locator('[data-name=Label4]');
    const box = await slider.boundingBox();
    await touchAlong(page, box, 0.75);
    const tapped = Number(await seconds.textContent());
    assert.ok(tapped > 10 && tapped < 20, `a tap three quarters along set ${tapped}`);
    assert.equal(await slider.inputValue(), String(tapped));
    await touchAlong(page, box, 0.75, 0.6, 0.4, 0.2, 0);
    assert.equal(await seconds.textContent(), '2', 'dragged to the start');
    await touchAlong(page, box, 0.02, 0.3, 0.7, 1.2);
    assert.equal(await seconds.textContent(), '20', 'dragged past the end it stops at 20');
    assert.deepEqual(page.problems, []);
    await page.context().close();
  });
}
