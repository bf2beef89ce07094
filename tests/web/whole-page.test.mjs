// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Each program as the one page that holds all it needs (download/ of the site), as a teacher
// sends it: alone in a folder whose path has Cyrillic letters and spaces, opened as a file,
// it shows its window and runs on time, asking for nothing beyond itself (the slider build a
// whole dictation; the fixed build, whose whole 56 s the served page runs, its first word);
// served by a web host, it does the same; and a copy cut short or with a byte changed shows
// the one-line error, never a blank page or a window. The probe goes into each copy as a
// script of the page's own, let in by its hash as the page's own scripts are.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { pathToFileURL } from 'node:url';
import { serve } from '../../scripts/serve-web.mjs';
import { launchEngine } from './engines/index.mjs';
import { damagedFile, noWebAssembly, oldBrowser } from './messages.mjs';
import { clickOn, decoyInThePage, withScriptBefore } from './one-file-page.mjs';
import { temporaryFolder } from './site.mjs';
import { assertOnTime, engineName, exitStatus, onlyInChromium, siteFolder, stepTimes, textsOutsideTheirBoxes } from './support.mjs';

const probeSource = fs.readFileSync(new URL('./probe.js', import.meta.url), 'utf8');
const pages = fs.readdirSync(path.join(siteFolder, 'download')).sort();
const pageOf = (program) => pages.find((name) => new RegExp(`^${program}-\\d+\\.\\d+\\.\\d+-`).test(name));
const builds = [{ program: 'zapovik', period: 2, whole: true }, { program: 'zapovik-fixed', period: 8, whole: false }];

const withProbe = (page) => withScriptBefore(page, probeSource);

// A folder of its own for one copy of a page, as a teacher's downloads or USB stick has it.
function copyAlone(name, content) {
  const folder = path.join(temporaryFolder('whole'), 'Диктант для 5-А класу');
  fs.mkdirSync(folder);
  const file = path.join(folder, name);
  fs.writeFileSync(file, content);
  return file;
}

const original = (program) => fs.readFileSync(path.join(siteFolder, 'download', pageOf(program)));

let engine;
before(async () => {
  engine = await launchEngine(engineName);
});
after(async () => {
  await engine?.close();
});

// The page's own clock times the steps; a timer of the page's falls due a little after each
// step's deadline, as the served suite's decoy worker does (a page opened as a file may not
// start a worker).
async function runWholeDictation(tab, period) {
  await decoyInThePage(tab, period);
  await clickOn(tab, '[data-name=Button1]');
  assert.equal(await exitStatus(tab, (7 * period + 10) * 1000), 0, 'the program ended by itself, with status 0');
  const times = await stepTimes(tab);
  assert.equal(typeof times.start, 'number', 'the instruction showed at Start');
  times.steps.forEach((time, index) => assertOnTime(time, index + 1, period, times.ran));
}

// Start, the first word on time, and the close box half a period after it.
async function runToTheFirstWord(tab, period) {
  await decoyInThePage(tab, period);
  await clickOn(tab, '[data-name=Button1]');
  await sleep(period * 1500);
  await clickOn(tab, '.zapovik-close');
  assert.equal(await exitStatus(tab), 0, 'the close box ended the program, with status 0');
  const times = await stepTimes(tab);
  assert.equal(typeof times.start, 'number', 'the instruction showed at Start');
  assertOnTime(times.steps[0], 1, period, times.ran);
  const later = times.steps.slice(1, 6).filter((time) => typeof time === 'number');
  assert.deepEqual(later, [], 'no later word nor the end message before the close');
}

// Where playwright-core drives the engine, every request the page makes is heard from before
// it loads; in every engine, the page's own list of what it fetched (resourcesFetched).
async function openFile(file) {
  const url = pathToFileURL(file).href;
  const requests = [];
  if (engineName === 'webkit') {
    return { tab: await engine.open(url, {}), requests: [url] };
  }
  const tab = await engine.open('about:blank', {});
  tab.page.on('request', (request) => requests.push(request.url()));
  await tab.page.goto(url);
  return { tab, requests };
}

const probeProblems = (tab) => tab.evaluate(() => window.zapovikProbe.problems);
const resourcesFetched = (tab) => tab.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));
const windowShown = (tab) => tab.waitForFunction(() => document.querySelector('.zapovik-window:not([hidden])') !== null);

// The cases go at once, each in a tab of its own: most of their time is waiting.
describe('each program as one page', { concurrency: true }, () => {
  for (const { program, period, whole } of builds) {
    const run = whole ? `a whole dictation at k x ${period} s` : `its first word at ${period} s, then its close box`;
    test(`${program}: opened as a file from a folder of its own, ${run}, nothing asked for`, async () => {
      const file = copyAlone(pageOf(program), withProbe(original(program).toString('utf8')));
      const { tab, requests } = await openFile(file);
      await windowShown(tab);
      assert.equal(await tab.title(), 'Диктант');
      assert.deepEqual(await textsOutsideTheirBoxes(tab), []);
      await (whole ? runWholeDictation(tab, period) : runToTheFirstWord(tab, period));
      assert.deepEqual(await resourcesFetched(tab), [], 'nothing fetched beyond the file');
      assert.deepEqual(requests.slice(1), [], 'no request after the file');
      assert.deepEqual(await probeProblems(tab), []);
      await tab.close();
    });
  }

  test('served by a web host, the same page runs a whole dictation', async () => {
    const folder = path.dirname(copyAlone(pageOf('zapovik'), withProbe(original('zapovik').toString('utf8'))));
    const server = await serve(folder);
    try {
      const tab = await engine.open(server.url + encodeURIComponent(pageOf('zapovik')), {});
      await windowShown(tab);
      await runWholeDictation(tab, 2);
      assert.deepEqual(await probeProblems(tab), []);
      await tab.close();
    } finally {
      await server.close();
    }
  });

  test('with the network off, the page opened as a file runs', onlyInChromium('the network switched off'), async () => {
    const file = copyAlone(pageOf('zapovik'), withProbe(original('zapovik').toString('utf8')));
    const tab = await engine.open('about:blank', {});
    await tab.page.context().setOffline(true);
    await tab.page.goto(pathToFileURL(file).href);
    await windowShown(tab);
    await runWholeDictation(tab, 2);
    await tab.close();
  });
});

// Cut short where a download may stop, and with one byte changed in each part that the page
// checks: the code (against the hash its script holds), the script and the style sheet
// (against their hashes in the page's policy).
const page = original('zapovik');
const at = (marker, offset = 0) => page.indexOf(Buffer.from(marker)) + offset;
const codeStart = at('id="zapovik-code">', 'id="zapovik-code">'.length);
const scriptStart = page.lastIndexOf(Buffer.from('<script'));
const changed = (offset) => {
  const copy = Buffer.from(page);
  copy[offset] = copy[offset] === 0x41 ? 0x42 : 0x41;
  return copy;
};
const damaged = [
  ['cut just after the page\'s own check', page.subarray(0, at('</script>') + 9)],
  ['cut in the style sheet', page.subarray(0, at('font/woff2;base64,', 2000))],
  ['cut at half the file, in the code', page.subarray(0, Math.floor(page.length / 2))],
  ['cut at the end of the code', page.subarray(0, scriptStart)],
  ['cut in the program\'s script', page.subarray(0, scriptStart + Math.floor((page.length - scriptStart) / 2))],
  ['cut one byte before the end of the program\'s script', page.subarray(0, page.lastIndexOf(Buffer.from('</script>')) - 1)],
  ['a byte changed in the code', changed(codeStart + 40000)],
  ['a byte changed in the program\'s script', changed(page.indexOf(Buffer.from('ZapovikWindows'), scriptStart) + 30)],
  ['a byte changed in the style sheet', changed(at('.zapovik-window {', 3))],
];

describe('a damaged page shows the error line, and no window', { concurrency: true }, () => {
  for (const [what, content] of damaged) {
    test(what, async () => {
      const { tab } = await openFile(copyAlone(pageOf('zapovik'), content));
      const line = await tab.waitForFunction(() => document.querySelector('.zapovik-error')?.textContent, undefined,
        { timeout: 10000 });
      assert.ok(line.startsWith(damagedFile('zapovik', '').replace(/\)$/, '')), line);
      assert.equal(await tab.evaluate(() => document.querySelectorAll('.zapovik-window:not([hidden])').length), 0);
      await tab.close();
    });
  }
});

// The page of one file runs WebAssembly only: where the browser has none, or its policy's
// 'wasm-unsafe-eval' is not known (Safari before 16), or the browser lacks what the page
// uses, it says in Ukrainian which browsers it needs.
const refusingBrowsers = [
  ['WebAssembly removed', (content) => withScriptBefore(content, 'delete window.WebAssembly;'),
    (line) => assert.equal(line, noWebAssembly('zapovik', 'WebAssembly is not available'))],
  ['a policy that does not let WebAssembly in', (content) => content.replace(" 'wasm-unsafe-eval'", ''),
    (line) => assert.ok(line.startsWith(noWebAssembly('zapovik', 'WebAssembly is refused: ').replace(/\)$/, '')), line)],
  ['no fetch', (content) => withScriptBefore(content, 'delete window.fetch;'),
    (line) => assert.equal(line, oldBrowser('zapovik', 'missing: fetch'))],
];

describe('a browser that cannot run the page says which browsers it needs', { concurrency: true }, () => {
  for (const [what, change, expect] of refusingBrowsers) {
    test(what, async () => {
      const { tab } = await openFile(copyAlone(pageOf('zapovik'), change(original('zapovik').toString('utf8'))));
      const line = await tab.waitForFunction(() => document.querySelector('.zapovik-error')?.textContent, undefined,
        { timeout: 10000 });
      expect(line);
      assert.equal(await tab.evaluate(() => document.querySelectorAll('.zapovik-window').length), 0, 'no window');
      await tab.close();
    });
  }
});
