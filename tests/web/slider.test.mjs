// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The answer-time slider of the slider build, moved with the keyboard and the mouse: the
// grey number follows it, within 2 to 20, and the arrows move it by 1, the page keys by 2.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { servedPagesInTheEngine } from './support.mjs';

const session = servedPagesInTheEngine();

const sliderNow = (tab) =>
  tab.evaluate(() => ({
    seconds: document.querySelector('[data-name=Label4]').textContent,
    value: document.querySelector('[data-name=TrackBar1]').value,
    focused: document.activeElement.dataset.name,
  }));
const boxOf = (tab, name) =>
  tab.evaluate((name) => {
    const { x, y, width, height } = document.querySelector(`[data-name=${name}]`).getBoundingClientRect();
    return { x, y, width, height };
  }, name);

test('keys on the slider set the answer time', async () => {
  const tab = await session.open('app/zapovik.html');
  const presses = [
    ['ArrowRight', 3], ['PageUp', 5], ['ArrowUp', 6], ['End', 20], ['ArrowRight', 20], ['PageUp', 20],
    ['PageDown', 18], ['ArrowLeft', 17], ['ArrowDown', 16], ['Home', 2], ['ArrowLeft', 2], ['PageDown', 2],
  ];
  await tab.keyboard.press('Tab');
  for (const [key, expected] of presses) {
    await tab.keyboard.press(key);
    const { seconds, value } = await sliderNow(tab);
    assert.deepEqual([key, seconds, value], [key, String(expected), String(expected)]);
  }
  assert.deepEqual(await tab.problems(), []);
  await tab.close();
});

test('the mouse drags the slider, and a click on its label gives it the keyboard', async () => {
  const tab = await session.open('app/zapovik.html');
  const box = await boxOf(tab, 'TrackBar1');
  const y = box.y + box.height / 2;
  await tab.mouse.move(box.x + 6, y);
  await tab.mouse.down();
  await tab.mouse.move(box.x + box.width * 0.5, y, { steps: 5 });
  const middle = Number((await sliderNow(tab)).seconds);
  assert.ok(middle > 8 && middle < 14, `halfway is ${middle}`);
  await tab.mouse.move(box.x + box.width + 40, y, { steps: 5 });
  await tab.mouse.up();
  assert.equal((await sliderNow(tab)).seconds, '20', 'dragged past the end it stops at 20');

  const label = await boxOf(tab, 'Label3');
  await tab.mouse.click(label.x + label.width / 2, label.y + label.height / 2);
  assert.equal((await sliderNow(tab)).focused, 'TrackBar1');
  await tab.keyboard.press('Home');
  assert.equal((await sliderNow(tab)).seconds, '2');
  assert.deepEqual(await tab.problems(), []);
  await tab.close();
});
