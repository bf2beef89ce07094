// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Closing at any step: the window's close box ends the program at once with no further
// step, and closing the browser tab leaves no error behind.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { endMessage, exitStatus, pendingTimers, servedPagesInTheEngine, stepTimes, wordPrompts } from './support.mjs';

const session = servedPagesInTheEngine();

// Presses Start with the keyboard unless the close comes before it, and waits until the
// given seconds after Start.
async function runUntil(tab, seconds) {
  if (seconds !== null) {
    await tab.keyboard.press('Space');
    await sleep(seconds * 1000);
  } else {
    await sleep(500);
  }
}

const moments = [
  { what: 'before Start', seconds: null },
  { what: 'right after Start', seconds: 0.1 },
  { what: 'between two words', seconds: 3 },
  { what: 'on a tick', seconds: 4 },
  // The end message shows from 12 s to 14 s; a driver's click can only come late, by over a
  // second in WebKit on a busy machine, so it is asked for early in that time.
  { what: 'on the end message', seconds: 12.4 },
];

// The cases all go at once, each in its own page: most of their time is waiting.
describe('closing', { concurrency: true }, () => {
  describe('closing the tab', { concurrency: true }, () => {
    for (const { what, seconds } of moments) {
      test(what, async () => {
        const tab = await session.open('app/zapovik.html');
        await runUntil(tab, seconds);
        await tab.close();
        assert.deepEqual(await tab.problems(), []);
      });
    }
  });

  describe('closing the window with its close box', { concurrency: true }, () => {
    const cases = [
      ...moments.map((moment) => ({ ...moment, page: 'app/zapovik.html', period: 2 })),
      { what: 'the fixed build after its first word at 8 s', seconds: 12, page: 'app/zapovik-fixed.html', period: 8 },
    ];
    for (const { what, seconds, page: name, period } of cases) {
      test(`${name}: ${what}`, async () => {
        const tab = await session.open(name);
        await runUntil(tab, seconds);
        const box = await tab.evaluate(() => {
          const { x, y, width, height } = document.querySelector('.zapovik-close').getBoundingClientRect();
          return { x, y, width, height };
        });
        await tab.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
        assert.equal(await exitStatus(tab), 0);
        const { closeClicked, exited, started } = await tab.evaluate(() => window.zapovikProbe.moments);
        // At once, to the learner.
        assert.ok(exited - closeClicked < 1000, `ended ${exited - closeClicked} ms after the click`);

        // One more period, in which no step may come.
        await sleep(period * 1000);
        const { steps, start } = await stepTimes(tab);
        const shown = steps.filter((time) => typeof time === 'number');
        if (seconds === null) {
          assert.equal(start, undefined, 'no Start');
        } else {
          // The steps due before the click on the close box came, and no other: the close is
          // the last change. A click that lands just after a step is due may come before it.
          const closedAt = closeClicked - started;
          const passed = Math.min(Math.floor(closedAt / (period * 1000)), 6);
          const counts = closedAt - passed * period * 1000 < 250 ? [passed, passed + 1] : [passed + 1];
          assert.ok(counts.includes(shown.length), `${shown.length - 1} steps before the close at ${closedAt} ms`);
          assert.deepEqual([...shown].sort((a, b) => a - b), shown, 'in order');
        }
        assert.equal(await tab.evaluate(() => document.querySelectorAll('.zapovik-window').length), 0);
        assert.equal(await pendingTimers(tab), 0);
        assert.equal(await tab.title(), 'Диктант');
        assert.deepEqual(await tab.problems(), []);
        await tab.close();
      });
    }
  });
});

// The texts are this module's own copies, so a changed text in the program shows here too.
assert.equal(wordPrompts.length, 5);
assert.equal(endMessage, 'Робота закінчена');
