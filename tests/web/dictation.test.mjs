// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Whole dictations in the page, started as a learner starts them: each step is timed by
// the page's own clock against k x T after Start, and at the end the window is gone and
// the program has ended with nothing left running. Beside each, a decoy timer falls due a
// little after every step's deadline (support.mjs), which a browser that holds a timeout
// back to fire it with a later timer would fold each step into.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { assertOnTime, decoyAtEachStep, exitStatus, servedPagesInTheEngine, stepTimes } from './support.mjs';

const session = servedPagesInTheEngine();

function checkPace(times, period) {
  assert.equal(typeof times.start, 'number', 'the instruction showed at Start');
  times.steps.forEach((time, index) => assertOnTime(time, index + 1, period, times.ran));
  assert.equal(times.changes, 7, 'seven changes of the screen after Start, no more');
}

const controlState = (tab) =>
  tab.evaluate(() => ({
    focused: document.activeElement.dataset.name,
    startDisabled: document.querySelector('[data-name=Button1]').disabled,
    sliderDisabled: document.querySelector('[data-name=TrackBar1]').disabled,
    slider: document.querySelector('[data-name=TrackBar1]').value,
    seconds: document.querySelector('[data-name=Label4]').textContent,
  }));
const boxOf = (tab, name) =>
  tab.evaluate((name) => {
    const { x, y, width, height } = document.querySelector(`[data-name=${name}]`).getBoundingClientRect();
    return { x, y, width, height };
  }, name);

// What is left of the program on the page: windows, controls and the slider's marks,
// timeouts, and the listeners and event handlers of the page's own scripts on the window
// and the document.
const leftRunning = (tab) =>
  tab.evaluate(() => {
    const handlers = [];
    for (const [name, target] of [['window', window], ['document', document]]) {
      for (const key in target) {
        if (key.startsWith('on') && typeof target[key] === 'function') {
          handlers.push(`${name} ${key}`);
        }
      }
    }
    return {
      windows: document.querySelectorAll('.zapovik-window').length,
      controls: document.querySelectorAll('[data-name]').length,
      marks: document.querySelectorAll('datalist').length,
      timers: window.zapovikProbe.pendingTimers(),
      listeners: [...window.zapovikProbe.listeners(), ...handlers],
    };
  });

const nothingLeft = { windows: 0, controls: 0, marks: 0, timers: 0, listeners: [] };

// The two runs go at once, each in its own page.
describe('dictations', { concurrency: true }, () => {
test('the slider build at its stored 2 s, needing nothing from the server once loaded: a real click on Start, then seven steps at k x 2 s', async () => {
  // This page has a server of its own, which hears every request it makes.
  let loaded = false;
  const requests = [];
  const server = await session.serveAgain({
    onRequest: (method, url) => {
      if (loaded) {
        requests.push(`${method} ${url}`);
      }
    },
  });
  // Nothing of the address changes the dictation.
  const tab = await session.open('app/zapovik.html?period=9&slider=20#T=5', { server });
  loaded = true;
  await decoyAtEachStep(tab, 2);
  const start = await boxOf(tab, 'Button1');
  await tab.mouse.click(start.x + start.width / 2, start.y + start.height / 2);
  let state = await controlState(tab);
  assert.equal(state.startDisabled, true, 'Start is disabled after Start');
  assert.equal(state.sliderDisabled, true, 'the slider is disabled after Start');
  // Neither takes any input now: a second Start, a click on the slider's end, a key.
  await tab.mouse.click(start.x + start.width / 2, start.y + start.height / 2);
  const slider = await boxOf(tab, 'TrackBar1');
  await tab.mouse.click(slider.x + slider.width - 2, slider.y + slider.height / 2);
  await tab.keyboard.press('End');
  state = await controlState(tab);
  assert.deepEqual([state.slider, state.seconds], ['2', '2']);

  assert.equal(await exitStatus(tab, 20000), 0, 'the program ended by itself, with status 0');
  checkPace(await stepTimes(tab), 2);
  assert.deepEqual(await leftRunning(tab), nothingLeft);
  assert.deepEqual(await tab.problems(), []);
  await tab.close();
  assert.deepEqual(requests, [], 'no request after the page had loaded');
  await server.close();
});

test('the slider set to 5 by keyboard gives a 35-second run at k x 5 s', async () => {
  const tab = await session.open('app/zapovik.html');
  await tab.keyboard.press('Tab');
  assert.equal((await controlState(tab)).focused, 'TrackBar1');
  await tab.keyboard.press('Home');
  for (let seconds = 3; seconds <= 5; ++seconds) {
    await tab.keyboard.press('ArrowRight');
    assert.equal((await controlState(tab)).seconds, String(seconds));
  }
  await tab.keyboard.press('Shift+Tab');
  assert.equal((await controlState(tab)).focused, 'Button1');
  await decoyAtEachStep(tab, 5);
  await tab.keyboard.press('Space');

  assert.equal(await exitStatus(tab, 50000), 0);
  const times = await stepTimes(tab);
  checkPace(times, 5);
  assert.ok(times.steps[6] >= 35000, `ended ${times.steps[6]} ms after Start`);
  assert.deepEqual(await leftRunning(tab), nothingLeft);
  assert.deepEqual(await tab.problems(), []);
  await tab.close();
});

test('the fixed build: a click on Start, then seven steps at k x 8 s', async () => {
  const tab = await session.open('app/zapovik-fixed.html');
  await decoyAtEachStep(tab, 8);
  const start = await boxOf(tab, 'Button1');
  await tab.mouse.click(start.x + start.width / 2, start.y + start.height / 2);

  assert.equal(await exitStatus(tab, 70000), 0);
  checkPace(await stepTimes(tab), 8);
  assert.deepEqual(await leftRunning(tab), nothingLeft);
  assert.deepEqual(await tab.problems(), []);
  await tab.close();
});
});
