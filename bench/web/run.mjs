#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The web pages against a reference page measured in the same run (reference.html: the same
// window as plain HTML with Debian's whole fonts, its steps set by plain timeouts), all
// served with gzip as a web host would. The parts, in this order, any of them (all without
// arguments):
//   sizes      the .wasm and .js of each program, as served and compressed; the fonts; the
//              whole site                                                   (sizes.mjs)
//   visits     each page alone; first visit with the service worker, repeat visit with the
//              server stopped, and with it back, counted at the server      (visits.mjs)
//   load       navigation to the first painted window, on 127.0.0.1, a classroom network,
//              Fast 3G and Lighthouse 12's mobile run, against the reference and the
//              transfer's limit                                              (load.mjs)
//   pacing     when each step is painted in Chromium, against k x T         (pacing.mjs)
//   engines    the same in Chromium, Firefox ESR and WebKitGTK side by side (engines.mjs)
//   throttled  the same in Chromium with its processor slowed 4 and 6 times (throttled.mjs)
//   file       each program as the one page that holds all it needs, opened as a file,
//              against the served page: pacing and the time to the painted window, in each
//              engine                                                        (whole-page.mjs)
// Needs the web build (bench/web.sh builds it). Run counts and choices, by environment:
// LOAD_ROUNDS (15), SLOW_ROUNDS (5, each emulated network), SLIDER_RUNS (5) and FIXED_RUNS
// (1) for pacing; ENGINE_SLIDER_RUNS (5), ENGINE_FIXED_RUNS (2), ENGINES (chromium firefox
// webkit), ENGINES_WITHOUT_FRAMES (firefox: each run also without the probe's frame loop;
// empty for none); THROTTLED_SLIDER_RUNS (3), THROTTLED_FIXED_RUNS (1), THROTTLE_RATES (4 6);
// REFERENCE_PACING (1; 0 leaves the reference out of engines and throttled); FILE_SLIDER_RUNS
// (5), FILE_FIXED_RUNS (2) and FILE_LOAD_ROUNDS (10) for file, in the engines of ENGINES.
import fs from 'node:fs';
import path from 'node:path';
import { serve } from '../../scripts/serve-web.mjs';
import { launchBrowser } from '../../tests/web/support.mjs';
import { makeSite, probeFile, root, site } from './bench-site.mjs';
import { engines } from './engines.mjs';
import { load } from './load.mjs';
import { describeLoad, watchLoad } from './machine-load.mjs';
import { pacing } from './pacing.mjs';
import { sizes } from './sizes.mjs';
import { throttled } from './throttled.mjs';
import { visits } from './visits.mjs';
import { wholePage } from './whole-page.mjs';

const allParts = ['sizes', 'visits', 'load', 'pacing', 'engines', 'throttled', 'file'];
const asked = process.argv.slice(2);
const unknown = asked.filter((part) => !allParts.includes(part));
if (unknown.length > 0) {
  console.error(`no part ${unknown.join(', ')}: the parts are ${allParts.join(', ')}`);
  process.exit(2);
}
const parts = asked.length > 0 ? allParts.filter((part) => asked.includes(part)) : allParts;
const count = (name, otherwise) => Number(process.env[name] ?? otherwise);
const list = (name, otherwise) => (process.env[name] ?? otherwise).split(/[\s,]+/).filter(Boolean);
const settings = {
  loadRounds: count('LOAD_ROUNDS', 15),
  slowRounds: count('SLOW_ROUNDS', 5),
  withReference: count('REFERENCE_PACING', 1) !== 0,
};

makeSite();
const results = { date: new Date().toISOString(), parts, machineLoad: {} };
// One server as a host's, one that also notes what it sent, one that puts the frame probe
// in each page, and one that puts it in without its frame loop.
const server = await serve(site, 0, { gzip: true });
const recordingServer = await serve(site, 0, { gzip: true, record: true });
const probeSource = fs.readFileSync(probeFile, 'utf8');
const probeServer = await serve(site, 0, { gzip: true, probe: { source: probeSource, onReport: () => {} } });
const framelessServer = await serve(site, 0, { gzip: true, probe: { source: `window.benchProbeWithoutFrames = true;\n${probeSource}`, onReport: () => {} } });
const browser = parts.some((part) => ['visits', 'load'].includes(part)) ? await launchBrowser() : null;
const runners = {
  sizes: () => sizes({ server }),
  visits: () => visits({ browser, recordingServer }),
  load: () => load({ browser, recordingServer, ...settings }),
  pacing: () => pacing({ probeServer, sliderRuns: count('SLIDER_RUNS', 5), fixedRuns: count('FIXED_RUNS', 1) }),
  engines: () => engines({ probeServer, framelessServer, engineList: list('ENGINES', 'chromium firefox webkit'),
    withoutFrames: list('ENGINES_WITHOUT_FRAMES', 'firefox'), sliderRuns: count('ENGINE_SLIDER_RUNS', 5),
    fixedRuns: count('ENGINE_FIXED_RUNS', 2), withReference: settings.withReference }),
  throttled: () => throttled({ probeServer, rates: [1, ...list('THROTTLE_RATES', '4 6').map(Number)], sliderRuns: count('THROTTLED_SLIDER_RUNS', 3),
    fixedRuns: count('THROTTLED_FIXED_RUNS', 1), withReference: settings.withReference }),
  file: () => wholePage({ probeServer, engineList: list('ENGINES', 'chromium firefox webkit'), sliderRuns: count('FILE_SLIDER_RUNS', 5),
    fixedRuns: count('FILE_FIXED_RUNS', 2), loadRounds: count('FILE_LOAD_ROUNDS', 10) }),
};
try {
  for (const part of parts) {
    // The machine's clock can be set while it runs; the monotonic one times the part.
    const started = performance.now();
    const loadOf = watchLoad();
    results[part] = await runners[part]();
    results.machineLoad[part] = loadOf();
    console.log(`\n${part}: ${((performance.now() - started) / 60000).toFixed(1)} min; ${describeLoad(results.machineLoad[part])}\n`);
  }
} finally {
  await browser?.close();
  await Promise.all([server, recordingServer, probeServer, framelessServer].map((one) => one.close()));
}
const out = path.join(root, 'build/web/bench-results');
fs.mkdirSync(out, { recursive: true });
const file = path.join(out, `${results.date.replace(/[:.]/g, '-')}.json`);
fs.writeFileSync(file, JSON.stringify(results, null, 1));
console.log(`raw figures in ${path.relative(root, file)}`);
