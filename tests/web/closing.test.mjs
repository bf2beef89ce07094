// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Closing at any step: the window's close box ends the program at once with no further
// step, and closing the browser tab leaves no error behind.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { endMessage, exitStatus, pendingTimers, servedPagesInABrowser, stepTimes, wordPrompts } from './support.mjs';

const session = servedPagesInABrowser();

// Opens the page, presses Start with the keyboard unless the close comes before it, and
// waits until the given seconds after Start.
async function runUntil(page, seconds) {
  if (seconds !== null) {
    await page.keyboard.press('Space');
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
  { what: 'on the end message', seconds: 13 },
];

describe('closing the tab', { concurrency: true }, () => {
  for (const { what, seconds } of moments) {
    test(what, async () => {
      const page = await session.open('app/zapovik.html');
      await runUntil(page, seconds);
      await page.close({ runBeforeUnload: true });
      assert.deepEqual(page.problems, []);
      await page.context().close();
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
      const page = await session.open(name);
      await runUntil(page, seconds);
      await page.getByRole('button', { name: 'Закрити' }).click();
      assert.equal(await exitStatus(page), 0);
      const { closeClicked, exited, started } = await page.evaluate(() => window.zapovikProbe.moments);
      // At once, to the learner.
      assert.ok(exited - closeClicked < 1000, `ended ${exited - closeClicked} ms after the click`);

      // One more period, in which no step may come.
      await sleep(period * 1000);
      const { steps, start } = await stepTimes(page);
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
      assert.equal(await page.locator('.zapovik-window').count(), 0);
      assert.equal(await pendingTimers(page), 0);
      assert.equal(await page.title(), 'Диктант');
      assert.deepEqual(page.problems, []);
      await page.context().close();
    });
  }
});

// The texts are this module's own copies, so a changed text in the program shows here too.
assert.equal(wordPrompts.length, 5);
assert.equal(endMessage, 'Робота закінчена');
