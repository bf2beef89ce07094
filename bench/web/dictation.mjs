// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// One dictation in a tab of any engine (tests/web/engines), its page served with the frame
// probe: a trusted click on Start, then each step k against k x T, from the click's event
// (so its delivery to the page is in every step) and from the moment Start ran in the page
// (the instruction's change: the program's timer counts from there). A frame's timestamp is
// when the frame began, which can be a little before a change it still paints, so a step
// can read slightly negative.
import { setTimeout as sleep } from 'node:timers/promises';
import { wordPrompts } from '../../tests/web/support.mjs';

const expected = [
  (screen) => screen[0] !== null && screen[1] === '',
  ...wordPrompts.map((word) => (screen) => screen[1] === word),
  (screen) => screen[0] === 'Робота закінчена' && screen[1] === ' ',
];
// The dictations a pacing part runs: zapovik at T = 2 s, zapovik-fixed at 8 s, each as many
// times as asked (none leaves it out).
export const plans = (sliderRuns, fixedRuns) => [['zapovik', 2, sliderRuns], ['zapovik-fixed', 8, fixedRuns]].filter(([, , runs]) => runs > 0);

export const stepNames = ['instruction', ...wordPrompts.map((_, i) => `word ${i + 1}`), 'end message', 'window gone'];

function stepsOf({ started, timerSet, changes, frames }, seconds) {
  const after = changes.filter((change) => change.changed >= started);
  const steps = expected.map((matches) => after.find((change) => change.screen !== 'gone' && matches(JSON.parse(change.screen))));
  steps.push(after.find((change) => change.screen === 'gone'));
  const problems = steps.some((step) => !step) || after.length !== 8 ? [JSON.stringify(after)] : [];
  const ran = steps[0]?.changed;
  return {
    painted: steps.map((step, k) => (step?.painted === undefined ? undefined : step.painted - started - k * seconds * 1000)),
    changed: steps.map((step, k) => step && step.changed - started - k * seconds * 1000),
    fromStart: steps.map((step, k) => (step?.painted !== undefined && ran !== undefined ? step.painted - ran - k * seconds * 1000 : undefined)),
    changedFromStart: steps.map((step, k) => (step && ran !== undefined ? step.changed - ran - k * seconds * 1000 : undefined)),
    // From the moment the page set its timer: the timer's and the frames' own lateness,
    // whatever Start did before and after it.
    fromTimer: steps.map((step, k) => (step?.painted !== undefined && timerSet !== undefined ? step.painted - timerSet - k * seconds * 1000 : undefined)),
    startWork: ran !== undefined && timerSet !== undefined ? ran - timerSet : undefined,
    frameInterval: frames.count > 0 ? (frames.seconds * 1000) / frames.count : undefined,
    problems,
  };
}

// Asked from here, not by a driver's wait, which polls on a timer in the page: that would keep
// the page's engine timer short, and Firefox's long timeouts on time by it.
async function ended(tab) {
  for (let tries = 0; tries < 200; ++tries) {
    if (await tab.evaluate(() => window.benchProbe.changes.at(-1)?.screen === 'gone' && window.benchProbe.changes.length > 2)) {
      return;
    }
    await sleep(100);
  }
  throw new Error('the dictation had not ended 20 s after its end was due');
}

// The reference takes T from its slider, as a learner sets it.
function setSlider(seconds) {
  const slider = document.querySelector('[data-name=TrackBar1]');
  slider.value = String(seconds);
  slider.dispatchEvent(new Event('input', { bubbles: true }));
}

// Opens the page, runs its dictation at T = seconds and closes the tab; before(tab) runs
// once the window shows, before the click.
export async function dictation(engine, url, seconds, { reference = false, before } = {}) {
  const tab = await engine.open(url);
  try {
    await tab.waitForFunction(() => window.benchProbe?.changes.some((change) => change.screen !== 'gone'), null, { timeout: 60000 });
    if (reference && seconds !== 2) {
      await tab.evaluate(setSlider, seconds);
    }
    await before?.(tab);
    const start = await tab.evaluate(() => {
      const box = document.querySelector('[data-name=Button1]').getBoundingClientRect();
      return { x: box.x + box.width / 2, y: box.y + box.height / 2, frames: window.benchProbe.frames, at: performance.now() };
    });
    await tab.mouse.click(start.x, start.y);
    // Nothing asks the page anything until its end is due, so the driver costs it nothing.
    await sleep(7 * seconds * 1000 - 500);
    await ended(tab);
    const seen = await tab.evaluate(() => ({
      started: window.benchProbe.started, timerSet: window.benchProbe.timerSet, changes: window.benchProbe.changes,
      frames: window.benchProbe.frames, at: performance.now(),
    }));
    return stepsOf({ ...seen, frames: { count: seen.frames - start.frames, seconds: (seen.at - start.at) / 1000 } }, seconds);
  } finally {
    await tab.close();
  }
}
