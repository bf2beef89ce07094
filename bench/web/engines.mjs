// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Pacing as painted in Chromium, Firefox ESR and WebKitGTK side by side, through the page
// tests' engine layer; the frame probe comes from the server, the one way into WebKit's
// pages. In each engine, in turn: zapovik at T = 2 s and zapovik-fixed at 8 s, each run
// beside one of the reference at the same T. In the engines named withoutFrames, each run
// is also made with the probe's frame loop left out, which times only the page's changes:
// what the engine does without a loop that changes it.
import { engineNames, launchEngine } from '../../tests/web/engines/index.mjs';
import { pages } from './bench-site.mjs';
import { dictation, plans } from './dictation.mjs';
import { printPacingTable } from './pacing-summary.mjs';

export async function engines({ probeServer, framelessServer, engineList = engineNames, withoutFrames = [], sliderRuns, fixedRuns, withReference }) {
  const results = {};
  for (const name of engineList) {
    const engine = await launchEngine(name);
    const probes = [[name, probeServer], ...(withoutFrames.includes(name) ? [[`${name}, no frame loop`, framelessServer]] : [])];
    for (const [label] of probes) {
      results[label] = { version: engine.version };
    }
    try {
      for (const [program, seconds, runs] of plans(sliderRuns, fixedRuns)) {
        const contenders = withReference ? [program, 'reference'] : [program];
        for (const [label] of probes) {
          results[label][`${program}-${seconds}s`] = Object.fromEntries(contenders.map((contender) => [contender, []]));
        }
        for (let run = 0; run < runs; ++run) {
          for (const contender of contenders) {
            for (const [label, server] of probes) {
              results[label][`${program}-${seconds}s`][contender].push(
                await dictation(engine, server.url + pages[contender], seconds, { reference: contender === 'reference' }));
            }
          }
        }
      }
    } finally {
      await engine.close();
    }
  }
  console.log('\n## Pacing as painted per engine (ms; steps 1 to 7 of all runs, − k × T, median / worst)\n');
  printPacingTable(['engine', 'page', 'T'], Object.entries(results).flatMap(([label, figures]) =>
    Object.entries(figures).filter(([key]) => key !== 'version').flatMap(([plan, runsOf]) =>
      Object.entries(runsOf).map(([contender, runs]) => ({
        cells: [`${label} ${figures.version}`, contender, `${plan.match(/(\d+)s$/)[1]} s`], runs, label: `${label} ${contender} ${plan}`,
      })))));
  return results;
}
