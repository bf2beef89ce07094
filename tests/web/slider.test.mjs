// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The answer-time slider of the slider build, moved with the keyboard and the mouse: the
// grey number follows it, within 2 to 20, and the arrows move it by 1, the page keys by 2.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { servedPagesInABrowser } from './support.mjs';

const session = servedPagesInABrowser();

test('keys on the slider set the answer time', async () => {
  const page = await session.open('app/zapovik.html');
  const slider = page.locator('[data-name=TrackBar1]');
  const seconds = page.locator('[data-name=Label4]');
  const presses = [
    ['ArrowRight', 3], ['PageUp', 5], ['ArrowUp', 6], ['End', 20], ['ArrowRight', 20], ['PageUp', 20],
    ['PageDown', 18], ['ArrowLeft', 17], ['ArrowDown', 16], ['Home', 2], ['ArrowLeft', 2], ['PageDown', 2],
  ];
  await page.keyboard.press('Tab');
  for (const [key, expected] of presses) {
    await page.keyboard.press(key);
    assert.deepEqual([key, await seconds.textContent(), await slider.inputValue()], [key, String(expected), String(expected)]);
  }
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test('the mouse drags the slider, and a click on its label gives it the keyboard', async () => {
  const page = await session.open('app/zapovik.html');
  const slider = page.locator('[data-name=TrackBar1]');
  const seconds = page.locator('[data-name=Label4]');
  const box = await slider.boundingBox();
  const y = box.y + box.height / 2;
  await page.mouse.move(box.x + 6, y);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width * 0.5, y, { steps: 5 });
  const middle = Number(await seconds.textContent());
  assert.ok(middle > 8 && middle < 14, `halfway is ${middle}`);
  await page.mouse.move(box.x + box.width + 40, y, { steps: 5 });
  await page.mouse.up();
  assert.equal(await seconds.textContent(), '20', 'dragged past the end it stops at 20');

  await page.locator('[data-name=Label3]').click();
  assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'TrackBar1');
  await page.keyboard.press('Home');
  assert.equal(await seconds.textContent(), '2');
  assert.deepEqual(page.problems, []);
  await page.context().close();
});
