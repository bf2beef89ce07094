// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Pacing as painted in Chromium with its processor slowed down (the DevTools protocol's
// Emulation.setCPUThrottlingRate, as its performance panel's "4x slowdown"), at each rate
// beside the unslowed one, run by run, and the reference at the same rates: how the pages
// fare on a slow school computer. The rate is set once the window shows, before Start.
import { launchEngine } from '../../tests/web/engines/index.mjs';
import { pages } from './bench-site.mjs';
import { dictation, plans } from './dictation.mjs';
import { printPacingTable } from './pacing-summary.mjs';

const throttle = (rate) => async (tab) => {
  const cdp = await tab.page.context().newCDPSession(tab.page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
};

export async function throttled({ probeServer: server, rates, sliderRuns, fixedRuns, withReference }) {
  const results = {};
  const engine = await launchEngine('chromium');
  try {
    for (const [program, seconds, runs] of plans(sliderRuns, fixedRuns)) {
      const contenders = withReference ? [program, 'reference'] : [program];
      const plan = `${program}-${seconds}s`;
      results[plan] = Object.fromEntries(rates.map((rate) => [rate, Object.fromEntries(contenders.map((contender) => [contender, []]))]));
      for (let run = 0; run < runs; ++run) {
        for (const rate of rates) {
          for (const contender of contenders) {
            results[plan][rate][contender].push(await dictation(engine, server.url + pages[contender], seconds,
              { reference: contender === 'reference', before: rate === 1 ? undefined : throttle(rate) }));
          }
        }
      }
    }
  } finally {
    await engine.close();
  }
  console.log('\n## Pacing as painted in Chromium with the processor slowed down (ms; steps 1 to 7 of all runs, − k × T, median / worst)\n');
  printPacingTable(['slowdown', 'page', 'T'], Object.entries(results).flatMap(([plan, byRate]) =>
    Object.entries(byRate).flatMap(([rate, runsOf]) => Object.entries(runsOf).map(([contender, runs]) => ({
      cells: [rate === '1' ? 'none' : `${rate} ×`, contender, `${plan.match(/(\d+)s$/)[1]} s`], runs, label: `${contender} ${plan} at ${rate} ×`,
    })))));
  return results;
}
