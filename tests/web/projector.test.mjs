// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// A dictation shown to a class: «На весь екран» on a 1920 x 1080 projector fills it with the
// window, scaled as a display scale would scale it, every text whole, and a whole dictation
// keeps its pace there; Esc gives the desktop's window back. On a phone held sideways the page
// fills the screen with the window by itself, its texts large enough to read, and the keys
// and the pointer work there as at its own size. (The touch screen at any scale: viewport.)
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { storedLayout } from './stored-layout.mjs';
import { assertOnTime, decoyAtEachStep, exitStatus, servedPagesInTheEngine, stepTimes, textsOutsideTheirBoxes }
  from './support.mjs';

const session = servedPagesInTheEngine();
const projector = { width: 1920, height: 1080 };
const phoneSideways = { width: 844, height: 390 };
const [storedLeft, storedTop] = storedLayout('app/zapovik.html').place;

// The window's box on the page and the scale it is drawn at; the viewport; the page's mode.
const shownWindow = (tab) =>
  tab.evaluate(() => {
    const frame = document.querySelector('.zapovik-window');
    const { left, top, width, height } = frame.getBoundingClientRect();
    const view = document.documentElement;
    return {
      box: { left, top, width, height }, scale: width / frame.offsetWidth,
      viewport: { width: view.clientWidth, height: view.clientHeight },
      fullScreen: document.fullscreenElement !== null, control: document.querySelector('.zapovik-projector')?.textContent,
    };
  });

// Each text's font size, as drawn: its size in CSS pixels times the window's scale.
const drawnFontSizes = (tab) =>
  tab.evaluate(() => {
    const frame = document.querySelector('.zapovik-window');
    const scale = frame.getBoundingClientRect().width / frame.offsetWidth;
    return [...frame.querySelectorAll('.zapovik-caption, .zapovik-client > :not(datalist)')].map((element) => ({
      name: element.dataset.name ?? 'title bar', size: parseFloat(getComputedStyle(element).fontSize) * scale,
    }));
  });

const centreOf = (tab, selector) =>
  tab.evaluate((selector) => {
    const { x, y, width, height } = document.querySelector(selector).getBoundingClientRect();
    return [x + width / 2, y + height / 2];
  }, selector);

const click = async (tab, selector) => tab.mouse.click(...await centreOf(tab, selector));

// The browser's full screen comes a moment after the click, and the window is placed anew.
const projected = (tab, on) =>
  tab.waitForFunction((on) => document.documentElement.classList.contains('zapovik-projecting') === on &&
    (document.fullscreenElement !== null) === on, on, { timeout: 5000 });

describe('«На весь екран» on a projector', () => {
  test('fills the screen, every text whole; Esc leaves; a whole dictation keeps its pace there', async () => {
    const tab = await session.open('app/zapovik.html', { viewport: projector });
    let shown = await shownWindow(tab);
    assert.deepEqual([shown.box.left, shown.box.top, shown.scale], [storedLeft, storedTop, 1], 'as on a desktop at first');
    assert.equal(shown.control, 'На весь екран');
    assert.equal(await tab.countByRole('button', 'На весь екран'), 1, 'a screen reader finds the control');

    await click(tab, '.zapovik-projector');
    await projected(tab, true);
    shown = await shownWindow(tab);
    // The screen the engine's full screen gives: WebKitGTK's, with no window manager on its
    // display, is its window's whole area, the bars hidden.
    const screen = shown.viewport;
    assert.ok(screen.width >= projector.width && screen.height >= projector.height, JSON.stringify(screen));
    assert.ok(shown.box.width >= 0.9 * screen.width || shown.box.height >= 0.9 * screen.height,
      `the window fills ${JSON.stringify(shown.box)} of ${JSON.stringify(screen)}`);
    assert.ok(shown.box.left >= 0 && shown.box.top >= 0 && shown.box.left + shown.box.width <= screen.width + 0.5 &&
      shown.box.top + shown.box.height <= screen.height + 0.5, 'whole on the screen');
    assert.equal(shown.control, 'Звичайний розмір');
    assert.deepEqual(await textsOutsideTheirBoxes(tab), []);

    await tab.keyboard.press('Escape');
    await projected(tab, false);
    shown = await shownWindow(tab);
    assert.deepEqual([shown.box.left, shown.box.top, shown.scale], [storedLeft, storedTop, 1], 'back as on a desktop');

    await click(tab, '.zapovik-projector');
    await projected(tab, true);
    await decoyAtEachStep(tab, 2);
    await click(tab, '[data-name=Button1]');
    assert.equal(await exitStatus(tab, 30000), 0, 'the program ended by itself, with status 0');
    const times = await stepTimes(tab);
    times.steps.forEach((time, index) => assertOnTime(time, index + 1, 2, times.ran));
    await tab.waitForFunction(() => document.fullscreenElement === null && !document.querySelector('.zapovik-projector'));
    assert.deepEqual(await tab.problems(), []);
    await tab.close();
  });
});

describe('a phone held sideways', () => {
  test('the window fills it, its texts large enough to read, and the keys and the pointer work there', async () => {
    const tab = await session.open('app/zapovik.html', { viewport: phoneSideways });
    const shown = await shownWindow(tab);
    assert.ok(shown.box.width >= 0.9 * phoneSideways.width || shown.box.height >= 0.9 * phoneSideways.height,
      `the window fills ${JSON.stringify(shown.box)} of the screen`);
    assert.deepEqual(await textsOutsideTheirBoxes(tab), []);
    for (const { name, size } of await drawnFontSizes(tab)) {
      assert.ok(size >= (name === 'Label2' ? 24 : 12), `${name} drawn at ${size.toFixed(1)} px`);
    }
    // The slider by the keys, Start by the pointer, at the window's scale.
    await click(tab, '[data-name=Label3]');
    await tab.keyboard.press('ArrowRight');
    assert.equal(await tab.evaluate(() => document.querySelector('[data-name=Label4]').textContent), '3');
    await click(tab, '[data-name=Button1]');
    assert.equal(await tab.evaluate(() => document.querySelector('[data-name=Label1]').hidden), false, 'Start started');
    await click(tab, '.zapovik-close');
    assert.equal(await exitStatus(tab), 0);
    assert.deepEqual(await tab.problems(), []);
    await tab.close();
  });
});
