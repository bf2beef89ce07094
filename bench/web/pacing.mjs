// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Pacing as painted in headless Chromium, each program against the reference run by run:
// per step, its frame and its change of the page after the click, and its frame after
// Start ran.
import { launchEngine } from '../../tests/web/engines/index.mjs';
import { pages } from './bench-site.mjs';
import { dictation, stepNames, plans } from './dictation.mjs';
import { cell, printProblems, summary } from './pacing-summary.mjs';
import { fixed1, median, worst } from './statistics.mjs';

export async function pacing({ probeServer: server, sliderRuns, fixedRuns }) {
  const results = {};
  const engine = await launchEngine('chromium');
  try {
    for (const [program, seconds, runs] of plans(sliderRuns, fixedRuns)) {
      const runsOf = { reference: [], [program]: [] };
      for (let run = 0; run < runs; ++run) {
        for (const name of ['reference', program]) {
          runsOf[name].push(await dictation(engine, server.url + pages[name], seconds, { reference: name === 'reference' }));
        }
      }
      results[`${program}-${seconds}s`] = runsOf;
      console.log(`\n## Pacing in Chromium, T = ${seconds} s, ${runs} runs each: the step's frame (painted) and its change of the page, − k × T after the click; and painted − k × T after Start ran (ms, median / worst)\n`);
      console.log(`| k | shows | ${program} painted | changed | painted after Start ran | reference painted | changed | painted after Start ran |\n|---|---|---|---|---|---|---|---|`);
      const stepCell = (name, key, k) => {
        const values = runsOf[name].map((one) => one[key][k]).filter((value) => value !== undefined);
        return `${fixed1(median(values))} / ${fixed1(worst(values))}`;
      };
      for (let k = 0; k < 8; ++k) {
        console.log(`| ${k} | ${stepNames[k]} | ${stepCell(program, 'painted', k)} | ${stepCell(program, 'changed', k)} | ${stepCell(program, 'fromStart', k)} |` +
          ` ${stepCell('reference', 'painted', k)} | ${stepCell('reference', 'changed', k)} | ${stepCell('reference', 'fromStart', k)} |`);
      }
      for (const key of ['painted', 'fromStart']) {
        const ours = summary(runsOf[program], key);
        const theirs = summary(runsOf.reference, key);
        console.log(`\nsteps 1 to 7, ${key === 'painted' ? 'painted after the click' : 'painted after Start ran'}, all runs:` +
          ` ${program} ${cell(ours)}; reference ${cell(theirs)}; ratio of medians ${(ours.median / theirs.median).toFixed(2)}`);
      }
      for (const [name, list] of Object.entries(runsOf)) {
        printProblems(name, list);
      }
    }
  } finally {
    await engine.close();
  }
  return results;
}
