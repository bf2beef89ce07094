#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The web pages in headless Chromium, against a reference page measured in the same run
// (reference.html: the same window as plain HTML, its steps set by plain timeouts):
//   sizes    the .wasm and .js of each program, as served and compressed;
//   load     from navigation to the first painted window, on 127.0.0.1 and on an emulated
//            classroom network, in fresh browser contexts (nothing cached);
//   pacing   when each step is painted (requestAnimationFrame timestamps) against k x T.
// Needs the web build (scripts/test-web.sh); bench/web.sh runs it. Run counts: LOAD_ROUNDS
// (15), SLOW_ROUNDS (5), SLIDER_RUNS (5), FIXED_RUNS (1).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { launchBrowser, wordPrompts } from '../../tests/web/support.mjs';
import { serve } from '../../scripts/serve-web.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const app = path.join(root, 'build/web/app');
const site = path.join(root, 'build/web/bench-site');
const loadRounds = Number(process.env.LOAD_ROUNDS ?? 15);
const slowRounds = Number(process.env.SLOW_ROUNDS ?? 5);
const sliderRuns = Number(process.env.SLIDER_RUNS ?? 5);
const fixedRuns = Number(process.env.FIXED_RUNS ?? 1);
// A school's shared Wi-Fi, as a page sees it: 10 Mbit/s down, 2 up, 40 ms round trip.
const classroom = { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 2e6 / 8 };

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const worst = (values) => values.reduce((far, value) => (Math.abs(value) > Math.abs(far) ? value : far), 0);
const fixed1 = (value) => (value === undefined ? '–' : value.toFixed(1));

fs.rmSync(site, { recursive: true, force: true });
fs.cpSync(app, site, { recursive: true, filter: (source) => !source.includes('CMakeFiles') && !source.endsWith('.cpp') && !source.endsWith('.cmake') });
for (const file of ['reference.html', 'reference.js']) {
  fs.copyFileSync(path.join(root, 'bench/web', file), path.join(site, file));
}
const results = { date: new Date().toISOString(), sizes: {}, load: {}, pacing: {} };

// Sizes: as served, and as a server would send them compressed.
console.log('## Sizes (bytes)\n\n| file | as served | gzip -9 | brotli 11 |\n|---|---|---|---|');
for (const program of ['zapovik', 'zapovik-fixed']) {
  const total = { raw: 0, gzip: 0, brotli: 0 };
  for (const extension of ['wasm', 'js']) {
    const data = fs.readFileSync(path.join(site, `${program}.${extension}`));
    const size = {
      raw: data.length,
      gzip: zlib.gzipSync(data, { level: 9 }).length,
      brotli: zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
    };
    results.sizes[`${program}.${extension}`] = size;
    for (const key of Object.keys(total)) {
      total[key] += size[key];
    }
    console.log(`| ${program}.${extension} | ${size.raw} | ${size.gzip} | ${size.brotli} |`);
  }
  results.sizes[program] = total;
  console.log(`| **${program}: .wasm + .js** | ${total.raw} | **${total.gzip}** | **${total.brotli}** |`);
}
const fonts = fs.readdirSync(path.join(site, 'fonts')).filter((name) => name.endsWith('.ttf'));
const fontBytes = fonts.reduce((sum, name) => sum + fs.statSync(path.join(site, 'fonts', name)).size, 0);
const fontGzip = fonts.reduce((sum, name) => sum + zlib.gzipSync(fs.readFileSync(path.join(site, 'fonts', name)), { level: 9 }).length, 0);
results.sizes.fonts = { raw: fontBytes, gzip: fontGzip };
console.log(`| the three fonts (.ttf), shared | ${fontBytes} | ${fontGzip} | |`);

const server = await serve(site);
const browser = await launchBrowser();

// A probe in each page: the frames it paints and what each frame first shows.
function installProbe() {
  const probe = { frames: [], changes: [], pending: null };
  window.benchProbe = probe;
  const screen = () => {
    const frame = document.querySelector('.zapovik-window');
    if (frame === null || frame.hidden) {
      return 'gone';
    }
    const label1 = document.querySelector('[data-name=Label1]');
    const label2 = document.querySelector('[data-name=Label2]');
    return JSON.stringify([label1 && !label1.hidden ? label1.textContent : null, label2 ? label2.textContent : null]);
  };
  let last = 'gone';
  new MutationObserver(() => {
    const now = screen();
    if (now !== last) {
      last = now;
      probe.pending = { changed: performance.now(), screen: now };
    }
  }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
  document.addEventListener('click', (event) => {
    if (event.target.closest('[data-name=Button1]')) {
      probe.started ??= event.timeStamp;
    }
  }, true);
  const frame = (timestamp) => {
    if (probe.pending) {
      probe.changes.push({ ...probe.pending, painted: timestamp });
      probe.pending = null;
    }
    if (!probe.done) {
      requestAnimationFrame(frame);
    }
  };
  requestAnimationFrame(frame);
}

async function open(name, network) {
  const context = await browser.newContext({ viewport: { width: 1100, height: 420 } });
  const page = await context.newPage();
  if (network) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', network);
  }
  await page.addInitScript(installProbe);
  await page.goto(server.url + name);
  await page.waitForFunction(() => window.benchProbe.changes.some((change) => change.screen !== 'gone'), null, { timeout: 60000 });
  return page;
}

// Load: navigation start (0 on the page's clock) to the frame that first shows the window.
const pages = { reference: 'reference.html', zapovik: 'zapovik.html', 'zapovik-fixed': 'zapovik-fixed.html' };
for (const [network, rounds, label] of [[null, loadRounds, '127.0.0.1'], [classroom, slowRounds, 'classroom network']]) {
  const figures = Object.fromEntries(Object.keys(pages).map((name) => [name, { painted: [], fcp: [] }]));
  for (let round = 0; round <= rounds; ++round) {
    for (const [name, file] of Object.entries(pages)) {
      const page = await open(file, network);
      const { painted, fcp } = await page.evaluate(async () => ({
        painted: window.benchProbe.changes.find((change) => change.screen !== 'gone').painted,
        fcp: await new Promise((resolve) => {
          new PerformanceObserver((list) => {
            const entry = list.getEntriesByName('first-contentful-paint')[0];
            if (entry) {
              resolve(entry.startTime);
            }
          }).observe({ type: 'paint', buffered: true });
        }),
      }));
      // The first round warms the browser and the machine's caches, and is not counted.
      if (round > 0) {
        figures[name].painted.push(painted);
        figures[name].fcp.push(fcp);
      }
      await page.context().close();
    }
  }
  results.load[label] = figures;
  console.log(`\n## Load to the first painted window, ${label} (ms, medians of ${rounds} rounds)\n`);
  console.log('| page | window painted | largest | first contentful paint | ratio to the reference |\n|---|---|---|---|---|');
  const reference = median(figures.reference.painted);
  for (const [name, figure] of Object.entries(figures)) {
    const painted = median(figure.painted);
    console.log(`| ${name} | ${fixed1(painted)} | ${fixed1(Math.max(...figure.painted))} | ${fixed1(median(figure.fcp))} | ${(painted / reference).toFixed(2)} |`);
  }
}

// Pacing: each step's painted frame, and its change of the page, against k x T after the click.
const expected = [
  (screen) => screen[0] !== null && screen[1] === '',
  ...wordPrompts.map((word) => (screen) => screen[1] === word),
  (screen) => screen[0] === 'Робота закінчена' && screen[1] === ' ',
];
async function dictation(file, seconds) {
  const page = await open(file);
  if (seconds !== 2 && file === 'reference.html') {
    await page.locator('[data-name=TrackBar1]').fill(String(seconds));
  }
  await page.locator('[data-name=Button1]').click();
  await page.waitForFunction(() => window.benchProbe.changes.at(-1)?.screen === 'gone' &&
    window.benchProbe.changes.length > 2, null, { timeout: (7 * seconds + 10) * 1000 });
  const { started, changes } = await page.evaluate(() => ({ started: window.benchProbe.started, changes: window.benchProbe.changes }));
  await page.context().close();
  const after = changes.filter((change) => change.changed >= started);
  const steps = expected.map((matches) => after.find((change) => change.screen !== 'gone' && matches(JSON.parse(change.screen))));
  steps.push(after.find((change) => change.screen === 'gone'));
  const problems = steps.length !== 8 || steps.some((step) => !step) || after.length !== 8 ? [JSON.stringify(after)] : [];
  // Start ran when the instruction changed the page: its timer counts from there, the
  // click's delivery to the page comes before.
  const ran = steps[0]?.changed;
  return {
    painted: steps.map((step, k) => step && step.painted - started - k * seconds * 1000),
    changed: steps.map((step, k) => step && step.changed - started - k * seconds * 1000),
    fromStart: steps.map((step, k) => step && ran !== undefined ? step.painted - ran - k * seconds * 1000 : undefined),
    problems,
  };
}
const contenders = { reference: 'reference.html', zapovik: 'zapovik.html', 'zapovik-fixed': 'zapovik-fixed.html' };
const plans = [['zapovik', 2, sliderRuns], ['zapovik-fixed', 8, fixedRuns]];
for (const [program, seconds, runs] of plans) {
  const runsOf = { reference: [], [program]: [] };
  for (let run = 0; run < runs; ++run) {
    for (const name of ['reference', program]) {
      runsOf[name].push(await dictation(contenders[name], seconds));
    }
  }
  results.pacing[`${program}-${seconds}s`] = runsOf;
  console.log(`\n## Pacing, T = ${seconds} s, ${runs} runs each: the step's frame (painted) and its change of the page, − k × T after the click; and painted − k × T after Start ran (ms, median / worst)\n`);
  console.log(`| k | shows | ${program} painted | changed | painted after Start ran | reference painted | changed | painted after Start ran |\n|---|---|---|---|---|---|---|---|`);
  const shows = ['instruction', ...wordPrompts.map((_, i) => `word ${i + 1}`), 'end message', 'window gone'];
  const cell = (name, key, k) => {
    const values = runsOf[name].map((run) => run[key][k]).filter((value) => value !== undefined);
    return `${fixed1(median(values))} / ${fixed1(worst(values))}`;
  };
  for (let k = 0; k < 8; ++k) {
    console.log(`| ${k} | ${shows[k]} | ${cell(program, 'painted', k)} | ${cell(program, 'changed', k)} | ${cell(program, 'fromStart', k)} |` +
      ` ${cell('reference', 'painted', k)} | ${cell('reference', 'changed', k)} | ${cell('reference', 'fromStart', k)} |`);
  }
  for (const key of ['painted', 'fromStart']) {
    const all = (name) => runsOf[name].flatMap((run) => run[key].slice(1)).filter((value) => value !== undefined);
    console.log(`\nsteps 1 to 7, ${key === 'painted' ? 'painted after the click' : 'painted after Start ran'}, all runs:` +
      ` ${program} median ${fixed1(median(all(program)))}, worst ${fixed1(worst(all(program)))};` +
      ` reference median ${fixed1(median(all('reference')))}, worst ${fixed1(worst(all('reference')))};` +
      ` ratio of medians ${(median(all(program)) / median(all('reference'))).toFixed(2)}`);
  }
  for (const [name, list] of Object.entries(runsOf)) {
    for (const problem of list.flatMap((run) => run.problems)) {
      console.log(`problem in ${name}: ${problem}`);
    }
  }
}

await browser.close();
await server.close();
const out = path.join(root, 'build/web/bench-results');
fs.mkdirSync(out, { recursive: true });
const file = path.join(out, `${results.date.replace(/[:.]/g, '-')}.json`);
fs.writeFileSync(file, JSON.stringify(results, null, 1));
console.log(`\nraw figures in ${path.relative(root, file)}`);
