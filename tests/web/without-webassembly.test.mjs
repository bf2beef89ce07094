// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Where a browser refuses WebAssembly, by a page's policy that does not let it in (as Safari
// before 16 reads the policy, which it does not know 'wasm-unsafe-eval' of) or by having
// none, each page runs the same program built as JavaScript, fetched only then and checked
// against its hash, and its dictation keeps its pace. A browser that runs WebAssembly never
// fetches it.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { copySite } from './site.mjs';
import { assertOnTime, decoyAtEachStep, exitStatus, servedPagesInTheEngine, siteFolder, stepTimes } from './support.mjs';

const session = servedPagesInTheEngine();
// An older Emscripten's build has no programs built as JavaScript (web-javascript-build.cmake).
const built = fs.existsSync(path.join(siteFolder, 'zapovik-js.js')) ? {} : { skip: 'no programs built as JavaScript in this build' };
const builds = [{ program: 'zapovik', period: 2 }, { program: 'zapovik-fixed', period: 8 }];

// The site with the programs built as JavaScript, which the site's worker does not keep, and
// each page changed so.
function siteWith(change) {
  const site = copySite('without-webassembly');
  for (const { program } of builds) {
    fs.copyFileSync(path.join(siteFolder, `${program}-js.js`), path.join(site, `${program}-js.js`));
    const page = path.join(site, `${program}.html`);
    fs.writeFileSync(page, change(fs.readFileSync(page, 'utf8'), site));
  }
  return site;
}
const refusals = [
  ['a policy that does not let WebAssembly in', () => siteWith((page) => page.replace(" 'wasm-unsafe-eval'", ''))],
  ['WebAssembly removed before the loader runs', () => siteWith((page, site) => {
    fs.writeFileSync(path.join(site, 'no-webassembly.js'), 'delete window.WebAssembly;\n');
    return page.replace('<script src="zapovik', '<script src="no-webassembly.js"></script>\n<script src="zapovik');
  })],
];

const click = async (tab, selector) => {
  const { x, y, width, height } = await tab.evaluate((selector) => {
    const box = document.querySelector(selector).getBoundingClientRect();
    return { x: box.x, y: box.y, width: box.width, height: box.height };
  }, selector);
  await tab.mouse.click(x + width / 2, y + height / 2);
};

const fetched = (tab) =>
  tab.evaluate(() => performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname.replace(/^.*\//, '')));

// The engine's own report of the policy's refusal, as the page tried WebAssembly, is expected.
const refusalReport = /WebAssembly|wasm|Content.Security.Policy/i;

// As on every platform, the fixed build's 56 s run whole once in each engine (the dictation
// suite): here it runs its first word on time, then its close box.
describe('without WebAssembly, each page runs its dictation built as JavaScript, on time', { concurrency: true, ...built }, () => {
  for (const [refusal, makeSite] of refusals) {
    let site;
    for (const { program, period } of builds) {
      const whole = program === 'zapovik';
      test(`${program}, ${refusal}: ${whole ? `seven steps at k x ${period} s` : `its first word at ${period} s, then its close box`}`, async () => {
        site ??= makeSite();
        const server = await session.serveAgain({ folder: site });
        const tab = await session.open(`${program}.html`, { server });
        await decoyAtEachStep(tab, period);
        await click(tab, '[data-name=Button1]');
        if (!whole) {
          await sleep(period * 1500);
          await click(tab, '.zapovik-close');
        }
        assert.equal(await exitStatus(tab, (7 * period + 10) * 1000), 0, 'the program ended, with status 0');
        const times = await stepTimes(tab);
        const steps = whole ? times.steps : times.steps.slice(0, 1);
        steps.forEach((time, index) => assertOnTime(time, index + 1, period, times.ran));
        const files = await fetched(tab);
        assert.ok(files.includes(`${program}-js.js`), files.join(', '));
        assert.ok(!files.includes(`${program}.wasm`), 'the .wasm not fetched');
        const problems = (await tab.problems()).filter((problem) => !refusalReport.test(problem));
        assert.deepEqual(problems, []);
        await tab.close();
        await server.close();
      });
    }
  }

  test('a browser that runs WebAssembly fetches no JavaScript build', async () => {
    const tab = await session.open('app/zapovik.html');
    const files = await fetched(tab);
    assert.ok(files.includes('zapovik.wasm') && !files.some((file) => file.endsWith('-js.js')), files.join(', '));
    await tab.close();
  });
});
