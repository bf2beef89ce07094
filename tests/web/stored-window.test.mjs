// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Before the program's code has arrived (its .wasm held back by the server), the page shows
// its window as stored: the title bar, the captions, the slider and Start, these two not
// ready yet. The program's own window then takes its place, the same pixel for pixel but for
// those two. A tap on Start or on the slider before then does nothing, and once the program
// runs, one tap on Start starts the dictation once.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { promisify } from 'node:util';
import { exitStatus, servedPagesInTheEngine } from './support.mjs';

const run = promisify(execFile);
const session = servedPagesInTheEngine();
const shots = fs.mkdtempSync(path.join(os.tmpdir(), 'zapovik-stored-window-'));
after(() => fs.rmSync(shots, { recursive: true, force: true }));

// A server of the site that holds back the program's .wasm until released.
async function serveHoldingTheCode(program) {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  const server = await session.serveAgain({ holdBack: (file) => (file === `/app/${program}.wasm` ? held : undefined) });
  return { server, release };
}

const boxOf = (tab, selector) =>
  tab.evaluate((selector) => {
    const { x, y, width, height } = document.querySelector(selector).getBoundingClientRect();
    return { x, y, width, height };
  }, selector);
const state = (tab) =>
  tab.evaluate(() => {
    const named = (name) => document.querySelector(`[data-name=${name}]`);
    return {
      windows: document.querySelectorAll('.zapovik-window').length,
      caption: document.querySelector('.zapovik-caption').textContent,
      title: document.title,
      startReady: !named('Button1').disabled,
      sliderReady: named('TrackBar1') && !named('TrackBar1').disabled,
      slider: named('TrackBar1')?.value,
      seconds: named('Label4')?.textContent,
      started: !named('Label1').hidden,
    };
  });
const programRuns = (tab) => tab.waitForFunction(() => !document.querySelector('[data-name=Button1]').disabled,
  undefined, { timeout: 20000 });
// Once two frames have been drawn, the screen shows the page as it is now.
const drawn = (tab) => tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

// How many pixels of two screenshots of one box differ outside the boxes left out, each
// painted black in both first, as ImageMagick counts them.
async function differingPixels(before, after, leftOut) {
  const masked = await Promise.all([before, after].map(async (file) => {
    const painted = file.replace(/\.png$/, '-masked.png');
    const rectangles = leftOut.flatMap(({ x, y, width, height }) =>
      ['-draw', `rectangle ${Math.floor(x)},${Math.floor(y)} ${Math.ceil(x + width)},${Math.ceil(y + height)}`]);
    await run('convert', [file, '-fill', 'black', ...rectangles, painted]);
    return painted;
  }));
  // compare says how many differ on its error stream, and exits 1 where any do.
  const { stderr } = await run('compare', ['-metric', 'AE', ...masked, 'null:']).catch((error) => error);
  return Number(stderr.trim());
}

describe('the window before the code', () => {
  for (const program of ['zapovik', 'zapovik-fixed']) {
    test(`${program}: shown as stored, the program's own takes its place pixel for pixel but for the ready state`, async () => {
      const { server, release } = await serveHoldingTheCode(program);
      const tab = await session.open(`app/${program}.html`, { server });
      await tab.evaluate(() => document.fonts.ready.then(() => {}));
      const before = await state(tab);
      assert.equal(before.caption, 'Диктант');
      assert.equal(before.title, 'Диктант');
      assert.equal(before.startReady, false, 'Start shows it is not ready');
      const frame = await boxOf(tab, '.zapovik-window');
      await drawn(tab);
      await tab.screenshot({ path: path.join(shots, `${program}-before.png`), clip: frame });
      release();
      await programRuns(tab);
      await drawn(tab);
      await tab.screenshot({ path: path.join(shots, `${program}-after.png`), clip: frame });
      const after = await state(tab);
      assert.equal(after.windows, 1);
      // Start and the slider, with what they draw around them (the focus ring around Start, the
      // slider's thumb at its end), in the window's own pixels.
      const leftOut = await Promise.all(['[data-name=Button1]', '[data-name=TrackBar1]'].map(async (selector) => {
        const box = await tab.evaluate((selector) => document.querySelector(selector) !== null, selector)
          ? await boxOf(tab, selector) : { x: 0, y: 0, width: 0, height: 0 };
        return { x: box.x - frame.x - 8, y: box.y - frame.y - 8, width: box.width + 16, height: box.height + 16 };
      }));
      const shot = (when) => path.join(shots, `${program}-${when}.png`);
      assert.equal(await differingPixels(shot('before'), shot('after'), leftOut), 0, 'pixels that differ');
      // Firefox's driver puts a style of its own in the page for a screenshot, which the page's
      // policy refuses.
      const problems = await tab.problems();
      assert.deepEqual(problems.filter((problem) => !/style-src-elem/.test(problem)), []);
      await tab.close();
      await server.close();
    });
  }

  test('a tap on Start and on the slider before the program runs does nothing; once it runs, one tap starts once', async () => {
    const { server, release } = await serveHoldingTheCode('zapovik');
    const tab = await session.open('app/zapovik.html', { server });
    const start = await boxOf(tab, '[data-name=Button1]');
    const slider = await boxOf(tab, '[data-name=TrackBar1]');
    await tab.mouse.click(start.x + start.width / 2, start.y + start.height / 2);
    await tab.mouse.click(slider.x + slider.width * 0.75, slider.y + slider.height / 2);
    await tab.keyboard.press('ArrowRight');
    const before = await state(tab);
    assert.deepEqual([before.startReady, before.sliderReady, before.slider, before.seconds, before.started],
      [false, false, '2', '2', false]);
    release();
    await programRuns(tab);
    const ready = await state(tab);
    assert.deepEqual([ready.windows, ready.sliderReady, ready.slider, ready.seconds, ready.started],
      [1, true, '2', '2', false], 'nothing done before it ran is carried over');
    await tab.mouse.click(start.x + start.width / 2, start.y + start.height / 2);
    await tab.waitForFunction(() => !document.querySelector('[data-name=Label1]').hidden);
    const starts = await tab.evaluate(() => window.zapovikProbe.changes.filter((change) =>
      change.window && change.instruction === 'Вставте пропущену букву С чи З').length);
    assert.equal(starts, 1, 'started once');
    const close = await boxOf(tab, '.zapovik-close');
    await tab.mouse.click(close.x + close.width / 2, close.y + close.height / 2);
    assert.equal(await exitStatus(tab), 0);
    assert.deepEqual(await tab.problems(), []);
    await tab.close();
    await server.close();
  });
});
