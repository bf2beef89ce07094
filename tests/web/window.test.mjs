// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The window of each page as stored: the place and size of every control read from the
// DOM, its fonts (the shipped ones, really used), every text whole in its box, and the
// keyboard's and screen readers' view of it.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { instruction, pendingTimers, servedPagesInABrowser, textsOutsideTheirBoxes, wordPrompts } from './support.mjs';

const session = servedPagesInABrowser();

const gray = 'rgb(128, 128, 128)';
const red = 'rgb(255, 0, 0)';
const black = 'rgb(0, 0, 0)';
const builds = [
  {
    page: 'app/zapovik.html',
    window: { left: 438, top: 178 },
    controls: {
      Label1: { box: [16, 16, 466, 31], font: ['DejaVu Sans', 21, 700, black], align: 'center', shown: false },
      Label2: { box: [16, 55, 466, 39], font: ['DejaVu Sans', 27, 700, red], align: 'center', shown: true },
      Button1: { box: [299, 109, 183, 30], font: ['Liberation Sans', 11, 400, black] },
      TrackBar1: { box: [144, 112, 112, 27] },
      Label3: { box: [8, 112, 89, 15], font: ['Liberation Sans', 11, 400, black], align: 'left', shown: true },
      Label4: { box: [104, 104, 34, 32], font: ['Liberation Sans', 29, 700, gray], align: 'center', shown: true },
    },
  },
  {
    page: 'app/zapovik-fixed.html',
    window: { left: 437, top: 168 },
    controls: {
      Label1: { box: [16, 16, 466, 31], font: ['DejaVu Sans', 21, 700, black], align: 'center', shown: false },
      Label2: { box: [16, 55, 466, 39], font: ['DejaVu Sans', 27, 700, red], align: 'center', shown: true },
      Button1: { box: [163, 109, 183, 30], font: ['Liberation Sans', 11, 400, black] },
    },
  },
];

const layoutOf = (page) =>
  page.evaluate(() => {
    const client = document.querySelector('.zapovik-client').getBoundingClientRect();
    const frame = document.querySelector('.zapovik-window');
    const controls = {};
    for (const element of document.querySelectorAll('.zapovik-client [data-name]')) {
      // A hidden control is measured shown, for a moment.
      const hidden = element.hidden;
      element.hidden = false;
      const box = element.getBoundingClientRect();
      element.hidden = hidden;
      const style = getComputedStyle(element);
      controls[element.dataset.name] = {
        box: [box.left - client.left, box.top - client.top, box.width, box.height],
        family: style.fontFamily,
        font: [parseFloat(style.fontSize), Number(style.fontWeight), style.color],
        align: style.textAlign,
        shown: !hidden,
        text: element.textContent,
        whiteSpace: style.whiteSpace,
      };
    }
    return {
      client: [client.width, client.height],
      place: [frame.getBoundingClientRect().left + scrollX, frame.getBoundingClientRect().top + scrollY],
      title: document.querySelector('.zapovik-caption').textContent,
      controls,
    };
  });

// The font a control's text is really drawn with, as Chromium reports it; a hidden or
// empty label is shown, with a word, for the moment.
async function drawnFont(page, name) {
  const restore = await page.evaluateHandle(({ name, word }) => {
    const element = document.querySelector(`[data-name=${name}]`);
    const [text, hidden] = [element.textContent, element.hidden];
    element.hidden = false;
    element.textContent ||= word;
    return () => {
      element.textContent = text;
      element.hidden = hidden;
    };
  }, { name, word: wordPrompts[0] });
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const { root } = await cdp.send('DOM.getDocument');
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: `[data-name=${name}]` });
  const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
  await cdp.detach();
  await restore.evaluate((undo) => undo());
  return fonts;
}

for (const build of builds) {
  describe(build.page, () => {
    test('the window and every control are at their stored places, in their stored fonts', async () => {
      const page = await session.open(build.page);
      const layout = await layoutOf(page);
      assert.deepEqual(layout.client, [500, 148], 'the client area');
      assert.deepEqual(layout.place, [build.window.left, build.window.top], 'the window at its stored place on the page');
      assert.equal(layout.title, 'Диктант');
      assert.equal(await page.title(), 'Диктант', 'the tab shows the window title');
      assert.deepEqual(Object.keys(layout.controls).sort(), Object.keys(build.controls).sort());
      for (const [name, stored] of Object.entries(build.controls)) {
        const shown = layout.controls[name];
        assert.deepEqual(shown.box, stored.box, `${name}: left, top, width, height`);
        if (stored.font) {
          const [family, size, weight, color] = stored.font;
          assert.ok(shown.family.startsWith(`"${family}"`), `${name}: font ${shown.family}`);
          assert.deepEqual(shown.font, [size, weight, color], `${name}: size, weight, colour`);
          const fonts = await drawnFont(page, name);
          assert.deepEqual(fonts.map((font) => [font.familyName, font.isCustomFont]), [[family, true]],
            `${name} is drawn in the page's own ${family}`);
        }
        if (stored.align) {
          assert.equal(shown.align, stored.align, `${name}: alignment`);
          assert.equal(shown.shown, stored.shown, `${name}: visible`);
          assert.equal(shown.whiteSpace, 'pre', `${name}: one line, spaces kept`);
        }
      }
      assert.equal(layout.controls.Label1.text, instruction);
      assert.equal(layout.controls.Label2.text, '', 'no word before the first step');
      if (layout.controls.Label4) {
        assert.equal(layout.controls.Label4.text, '2');
      }
      assert.equal(await pendingTimers(page), 0, 'no timer runs before Start');
      assert.deepEqual(page.problems, []);
      await page.context().close();
    });

    test('every text the window can show fits its box', async () => {
      const page = await session.open(build.page);
      assert.deepEqual(await textsOutsideTheirBoxes(page), []);
      await page.context().close();
    });

    test('Start has the keyboard first, and screen readers find the controls by their names', async () => {
      const page = await session.open(build.page);
      assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Button1');
      const start = page.getByRole('button', { name: 'РОЗПОЧАТИ' });
      assert.equal(await start.count(), 1);
      assert.equal(await page.getByRole('region', { name: 'Диктант' }).count(), 1, 'the window is named by its title');
      if (build.controls.TrackBar1) {
        const slider = page.getByRole('slider', { name: 'Час на відповідь' });
        assert.equal(await slider.count(), 1, 'the slider is named by its label');
        assert.deepEqual(await slider.evaluate((input) => [input.min, input.max, input.step, input.value]), ['2', '20', '1', '2']);
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'TrackBar1', 'Tab goes from Start to the slider');
        await page.keyboard.press('Shift+Tab');
        assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Button1');
      }
      await page.keyboard.press('Enter');
      assert.equal(await page.locator('[data-name=Label1]').isVisible(), true, 'Enter on Start starts');
      assert.equal(await start.isDisabled(), true);
      assert.deepEqual(page.problems, []);
      await page.context().close();
    });
  });
}
