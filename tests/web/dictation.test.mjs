// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Whole dictations in the page, started as a learner starts them: each step is timed by
// the page's own clock against k x T after Start, and at the end the window is gone and
// the program has ended with nothing left running.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { assertOnTime, exitStatus, pendingTimers, servedPagesInABrowser, stepTimes } from './support.mjs';

const session = servedPagesInABrowser();

function checkPace(times, period) {
  assert.equal(typeof times.start, 'number', 'the instruction showed at Start');
  times.steps.forEach((time, index) => assertOnTime(time, index + 1, period));
  assert.equal(times.changes, 7, 'seven changes of the screen after Start, no more');
}

const name = (selector) => selector.evaluate((element) => element.dataset.name);

// What is left of the program on the page: nodes, timeouts, and listeners of the page's
// own scripts (not those Playwright puts in to drive it).
async function leftRunning(page) {
  const cdp = await page.context().newCDPSession(page);
  const pageScripts = new Set();
  cdp.on('Debugger.scriptParsed', (script) => {
    if (script.url.startsWith(session.server.url)) {
      pageScripts.add(script.scriptId);
    }
  });
  await cdp.send('Debugger.enable');
  const listeners = [];
  for (const target of ['window', 'document']) {
    const { result } = await cdp.send('Runtime.evaluate', { expression: target });
    const found = await cdp.send('DOMDebugger.getEventListeners', { objectId: result.objectId });
    listeners.push(...found.listeners.filter((listener) => pageScripts.has(listener.scriptId))
      .map((listener) => `${target} ${listener.type}`));
  }
  await cdp.detach();
  assert.ok(pageScripts.size > 0, 'the page\'s scripts are known');
  return {
    windows: await page.locator('.zapovik-window').count(),
    controls: await page.locator('[data-name]').count(),
    nodes: await page.evaluate(() => ZapovikWeb.nodes.size),
    timers: await pendingTimers(page),
    listeners,
  };
}

const nothingLeft = { windows: 0, controls: 0, nodes: 0, timers: 0, listeners: [] };

// The two runs go at once, each in its own page.
describe('dictations', { concurrency: true }, () => {
test('the slider build at its stored 2 s, offline: a real click on Start, then seven steps at k x 2 s', async () => {
  // Nothing of the address changes the dictation.
  const page = await session.open('app/zapovik.html?period=9&slider=20#T=5');
  // Once loaded, the page needs nothing more from the network.
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await page.context().setOffline(true);
  await page.getByRole('button', { name: 'РОЗПОЧАТИ' }).click();

  const start = page.locator('[data-name=Button1]');
  const slider = page.locator('[data-name=TrackBar1]');
  assert.equal(await start.isDisabled(), true, 'Start is disabled after Start');
  assert.equal(await slider.isDisabled(), true, 'the slider is disabled after Start');
  // Neither takes any input now: a second Start, a drag of the slider.
  await start.click({ force: true });
  const box = await slider.boundingBox();
  await page.mouse.click(box.x + box.width - 2, box.y + box.height / 2);
  await page.keyboard.press('End');
  assert.equal(await slider.inputValue(), '2');
  assert.equal(await page.locator('[data-name=Label4]').textContent(), '2');

  assert.equal(await exitStatus(page, 20000), 0, 'the program ended by itself, with status 0');
  checkPace(await stepTimes(page), 2);
  assert.deepEqual(requests, [], 'no request after the page had loaded');
  assert.deepEqual(await leftRunning(page), nothingLeft);
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test('the slider set to 5 by keyboard gives a 35-second run at k x 5 s', async () => {
  const page = await session.open('app/zapovik.html');
  const label4 = page.locator('[data-name=Label4]');
  await page.keyboard.press('Tab');
  assert.equal(await name(page.locator(':focus')), 'TrackBar1');
  await page.keyboard.press('Home');
  for (let seconds = 3; seconds <= 5; ++seconds) {
    await page.keyboard.press('ArrowRight');
    assert.equal(await label4.textContent(), String(seconds));
  }
  await page.keyboard.press('Shift+Tab');
  assert.equal(await name(page.locator(':focus')), 'Button1');
  await page.keyboard.press('Space');

  assert.equal(await exitStatus(page, 50000), 0);
  const times = await stepTimes(page);
  checkPace(times, 5);
  assert.ok(times.steps[6] >= 35000, `ended ${times.steps[6]} ms after Start`);
  assert.deepEqual(await leftRunning(page), nothingLeft);
  assert.deepEqual(page.problems, []);
  await page.context().close();
});
});
