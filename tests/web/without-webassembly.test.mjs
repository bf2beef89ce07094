// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Where a browser refuses WebAssembly, by a page's policy that does not let it in (as Safari
// before 16 reads the policy, which it does not know 'wasm-unsafe-eval' of) or by having
// none, each page runs the same program built as JavaScript, fetched only then and checked
// against its hash, and its whole dictation keeps its pace. A browser that runs WebAssembly
// never fetches it.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { copySite } from './site.mjs';
import { assertOnTime, decoyAtEachStep, exitStatus, servedPagesInTheEngine, siteFolder, stepTimes } from './support.mjs';

const session = servedPagesInTheEngine();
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

const fetched = (tab) =>
  tab.evaluate(() => performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname.replace(/^.*\//, '')));

// The engine's own report of the policy's refusal, as the page tried WebAssembly, is expected.
const refusalReport = /WebAssembly|wasm|Content.Security.Policy/i;

describe('without WebAssembly, each page runs its whole dictation built as JavaScript', { concurrency: true }, () => {
  for (const [refusal, makeSite] of refusals) {
    let site;
    for (const { program, period } of builds) {
      test(`${program}, ${refusal}: seven steps at k x ${period} s`, async () => {
        site ??= makeSite();
        const server = await session.serveAgain({ folder: site });
        const tab = await session.open(`${program}.html`, { server });
        await decoyAtEachStep(tab, period);
        const start = await tab.evaluate(() => {
          const { x, y, width, height } = document.querySelector('[data-name=Button1]').getBoundingClientRect();
          return [x + width / 2, y + height / 2];
        });
        await tab.mouse.click(...start);
        assert.equal(await exitStatus(tab, (7 * period + 10) * 1000), 0, 'the program ended by itself, with status 0');
        const times = await stepTimes(tab);
        times.steps.forEach((time, index) => assertOnTime(time, index + 1, period, times.ran));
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
