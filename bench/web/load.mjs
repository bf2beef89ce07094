// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Load: from the navigation's start (0 on the page's clock) to the frame that first shows
// the window, and Chromium's first and largest contentful paints, each page in a fresh
// context (nothing cached, its service worker let in as a visitor's is), on 127.0.0.1, on two
// emulated networks, and as Lighthouse 12's mobile run loads it (a phone, its network and its
// slower processor). The server counts what reached the browser before that frame: the page's own
// requests. The worker registers once the window is up, so its downloads come after the
// frame and are not in it; they are counted apart, as far as they got before the context
// closed.
import { setTimeout as sleep } from 'node:timers/promises';
import { pages, probeFile, viewport } from './bench-site.mjs';
import { pageClockAhead } from './page-clock.mjs';
import { fixed1, median, sum } from './statistics.mjs';

// A school's shared Wi-Fi, as a page sees it: 10 Mbit/s down, 2 up, 40 ms round trip; and a
// weak mobile connection, Chromium's "Fast 3G": 1.6 Mbit/s down, 0.75 up, 562 ms.
const classroom = { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 2e6 / 8 };
const fast3g = { offline: false, latency: 562, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
// Lighthouse 12's mobile run: a phone's screen, 150 ms round trip, 1.6 Mbit/s down and 0.75
// up, the processor 4 times slower.
const lighthouseMobile = {
  network: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 },
  cpuSlowdown: 4,
  device: { viewport: { width: 412, height: 823 }, isMobile: true, hasTouch: true, deviceScaleFactor: 1.75 },
};

// Round trips that wait for another: the page; what it names (style sheets, preloaded
// fonts, script); for a program, the .wasm its script fetches.
const roundTrips = { reference: 2, zapovik: 3, 'zapovik-fixed': 3 };
// The transfer's own limit: the bytes at the network's bandwidth, and its round trips.
const transferLimit = (name, bytes, network) => (bytes / network.downloadThroughput) * 1000 + roundTrips[name] * network.latency;

async function loadOnce(browser, server, file, { network, cpuSlowdown, device } = {}) {
  const context = await browser.newContext({ viewport, serviceWorkers: 'allow', ...device });
  const page = await context.newPage();
  if (network) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', network);
    if (cpuSlowdown) {
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
    }
  }
  await page.addInitScript({ path: probeFile });
  const from = server.served.length;
  await page.goto(server.url + file);
  await page.waitForFunction(() => window.benchProbe.changes.some((change) => change.screen !== 'gone'), null, { timeout: 60000 });
  const figures = await page.evaluate(async () => {
    const painted = window.benchProbe.changes.find((change) => change.screen !== 'gone').painted;
    return {
      painted,
      began: performance.timeOrigin,
      epoch: performance.timeOrigin + painted,
      fcp: await new Promise((resolve) => {
        new PerformanceObserver((list) => {
          const entry = list.getEntriesByName('first-contentful-paint')[0];
          if (entry) {
            resolve(entry.startTime);
          }
        }).observe({ type: 'paint', buffered: true });
      }),
      // Chromium's largest contentful paint so far, once the page's fonts are in: the window's
      // texts drawn in them, where they came after the window.
      lcp: await document.fonts.ready.then(() => new Promise((resolve) => {
        new PerformanceObserver((list) => {
          const entries = list.getEntries();
          resolve(entries[entries.length - 1].startTime);
        }).observe({ type: 'largest-contentful-paint', buffered: true });
      })),
    };
  });
  const ahead = await pageClockAhead(page);
  // A response that came before the frame has been written by now.
  await sleep(100);
  await context.close();
  // What an earlier page's worker still had on its way is not this page's.
  const responses = server.served.slice(from).filter((response) => response.arrived >= figures.began - ahead);
  const before = responses.filter((response) => response.arrived <= figures.epoch - ahead);
  return {
    painted: figures.painted,
    fcp: figures.fcp,
    lcp: figures.lcp,
    bytesBefore: sum(before.map((response) => response.bytes)),
    requestsBefore: before.length,
    pathsBefore: before.map((response) => response.path),
    requestsAfter: responses.length - before.length,
  };
}

export async function load({ browser, recordingServer: server, loadRounds, slowRounds }) {
  const results = {};
  const networks = [[{}, loadRounds, '127.0.0.1'], [{ network: classroom }, slowRounds, 'classroom network'],
    [{ network: fast3g }, slowRounds, 'Fast 3G'], [lighthouseMobile, slowRounds, 'Lighthouse 12\'s mobile run']];
  for (const [conditions, rounds, label] of networks) {
    const { network } = conditions;
    const runs = Object.fromEntries(Object.keys(pages).map((name) => [name, []]));
    for (let round = 0; round <= rounds; ++round) {
      for (const [name, file] of Object.entries(pages)) {
        const run = await loadOnce(browser, server, file, conditions);
        // The first round warms the browser and the machine's caches, and is not counted.
        if (round > 0) {
          runs[name].push(run);
        }
      }
    }
    console.log(`\n## Load to the first painted window, ${label} (ms, medians of ${rounds} rounds)\n`);
    console.log('| page | window painted | largest | first contentful paint | largest contentful paint | ratio to the reference | before the frame: requests / bytes | after it, the worker\'s so far | transfer limit | ratio to the limit |');
    console.log('|---|---|---|---|---|---|---|---|---|---|');
    const reference = median(runs.reference.map((run) => run.painted));
    results[label] = {};
    for (const [name, list] of Object.entries(runs)) {
      const painted = median(list.map((run) => run.painted));
      const bytes = median(list.map((run) => run.bytesBefore));
      const limit = network ? transferLimit(name, bytes, network) : undefined;
      results[label][name] = { runs: list, painted, bytesBefore: bytes, limit, toReference: painted / reference, toLimit: limit && painted / limit };
      console.log(`| ${name} | ${fixed1(painted)} | ${fixed1(Math.max(...list.map((run) => run.painted)))} | ${fixed1(median(list.map((run) => run.fcp)))} |` +
        ` ${fixed1(median(list.map((run) => run.lcp)))} |` +
        ` ${(painted / reference).toFixed(2)} | ${median(list.map((run) => run.requestsBefore))} / ${bytes} | ${median(list.map((run) => run.requestsAfter))} |` +
        ` ${fixed1(limit)} | ${limit ? (painted / limit).toFixed(2) : '–'} |`);
    }
    const odd = Object.entries(runs).flatMap(([name, list]) => list.filter((run) => run.pathsBefore.includes('/service-worker.js')).map(() => name));
    if (odd.length > 0) {
      console.log(`\nthe worker's script was asked for before the window painted in: ${odd.join(', ')}`);
    }
  }
  return results;
}
