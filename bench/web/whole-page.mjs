// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Each program as the one page that holds all it needs (download/ of the site), opened as a
// file, against the same program's page served from 127.0.0.1, in each engine in turn: the
// pacing as painted, zapovik at T = 2 s and zapovik-fixed at 8 s, the two interleaved run by
// run, each beside a timer of the page's own that falls due 150 ms after every step's
// deadline (a page opened as a file may start no worker, so both have it from the page); and
// the time from the navigation's start to the frame that first shows the window. The frame
// probe goes into the file as a script of the page's own, let in by its hash.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchEngine } from '../../tests/web/engines/index.mjs';
import { decoyInThePage, withScriptBefore } from '../../tests/web/one-file-page.mjs';
import { pages, probeFile, site } from './bench-site.mjs';
import { dictation, plans } from './dictation.mjs';
import { printPacingTable } from './pacing-summary.mjs';
import { fixed1, median } from './statistics.mjs';

const decoyAfter = 150;

// A copy of the program's page that holds all it needs, the probe before its own scripts.
function probedFile(program) {
  const folder = path.join(site, 'download');
  const name = fs.readdirSync(folder).find((file) => new RegExp(`^${program}-\\d+\\.\\d+\\.\\d+-`).test(file));
  const page = withScriptBefore(fs.readFileSync(path.join(folder, name), 'utf8'), fs.readFileSync(probeFile, 'utf8'));
  const copy = path.join(site, 'whole-page-bench', name);
  fs.mkdirSync(path.dirname(copy), { recursive: true });
  fs.writeFileSync(copy, page);
  return pathToFileURL(copy).href;
}

// From the navigation's start, 0 on the page's clock, to the frame that painted the window.
async function windowPainted(engine, url) {
  const tab = await engine.open(url);
  try {
    return await tab.waitForFunction(() => window.benchProbe?.changes.find((change) => change.screen !== 'gone')?.painted,
      null, { timeout: 60000 });
  } finally {
    await tab.close();
  }
}

export async function wholePage({ probeServer, engineList, sliderRuns, fixedRuns, loadRounds }) {
  const files = { zapovik: probedFile('zapovik'), 'zapovik-fixed': probedFile('zapovik-fixed') };
  const results = {};
  for (const name of engineList) {
    const engine = await launchEngine(name);
    const figures = { version: engine.version, pacing: {}, painted: { file: [], served: [] } };
    results[name] = figures;
    try {
      for (const [program, seconds, runs] of plans(sliderRuns, fixedRuns)) {
        const plan = (figures.pacing[`${program}-${seconds}s`] = { file: [], served: [] });
        for (let run = 0; run < runs; ++run) {
          for (const [how, url] of [['file', files[program]], ['served', probeServer.url + pages[program]]]) {
            plan[how].push(await dictation(engine, url, seconds, { before: (tab) => decoyInThePage(tab, seconds, { after: decoyAfter }) }));
          }
        }
      }
      for (let round = 0; round < loadRounds; ++round) {
        figures.painted.file.push(await windowPainted(engine, files.zapovik));
        figures.painted.served.push(await windowPainted(engine, probeServer.url + pages.zapovik));
      }
    } finally {
      await engine.close();
    }
  }
  console.log('\n## The page that holds all it needs, opened as a file, against the served page (ms; steps 1 to 7, − k × T, median / worst)\n');
  printPacingTable(['engine', 'page', 'T'], Object.entries(results).flatMap(([name, figures]) =>
    Object.entries(figures.pacing).flatMap(([plan, runsOf]) => Object.entries(runsOf).map(([how, runs]) => ({
      cells: [`${name} ${figures.version}`, `${plan.replace(/-\d+s$/, '')} (${how})`, `${plan.match(/(\d+)s$/)[1]} s`],
      runs, label: `${name} ${how} ${plan}`,
    })))));
  console.log('\n## From the navigation to the painted window, zapovik (ms, median of each)\n');
  console.log('| engine | rounds | as a file | served from 127.0.0.1 | file / served |');
  console.log('|---|---|---|---|---|');
  for (const [name, { version, painted }] of Object.entries(results)) {
    const [file, served] = [median(painted.file), median(painted.served)];
    console.log(`| ${name} ${version} | ${painted.file.length} | ${fixed1(file)} | ${fixed1(served)} | ${(file / served).toFixed(2)} |`);
  }
  return results;
}
