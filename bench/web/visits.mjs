// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Visits, counted at the server: every response's bytes as written, status line and
// headers included, with gzip, so that nothing the browser or its service worker fetches
// escapes the count.
//   alone    each page in a fresh context with service workers blocked: what the page
//            itself needs, until its window is painted and the network is quiet;
//   first    each program's page in a fresh context with its worker: what reached the
//            browser before its window painted (the page's own requests), and what the worker
//            fetched after it to keep the whole site, until the worker is active;
//   repeat   the same context, the server stopped, the page reloaded: its window shows,
//            every request is answered by the worker, the network carries nothing;
//   online   the same again with the server back on its port: what still reaches it.
import { setTimeout as sleep } from 'node:timers/promises';
import { serve } from '../../scripts/serve-web.mjs';
import { withoutServiceWorkers } from '../../tests/web/engines/playwright-tabs.mjs';
import { pages, probeFile, programs, site, viewport } from './bench-site.mjs';
import { pageClockAhead } from './page-clock.mjs';
import { fixed1, sum } from './statistics.mjs';

// The frame that first painted the window: ms after the page's navigation began, and since
// the epoch by the page's clock.
const windowPainted = (page) => page.waitForFunction(() => {
  const shown = window.benchProbe.changes.find((change) => change.screen !== 'gone');
  return shown && { painted: shown.painted, epoch: performance.timeOrigin + shown.painted };
}, null, { timeout: 60000 }).then((handle) => handle.jsonValue());

// Once no response has been written for a second, or after 30 s.
async function quiet(server) {
  for (let count = -1, end = Date.now() + 30000; count !== server.served.length && Date.now() < end;) {
    count = server.served.length;
    await sleep(1000);
  }
}

const counted = (responses) => ({ requests: responses.length, bytes: sum(responses.map((response) => response.bytes)), paths: responses.map((response) => response.path) });

async function alone(browser, server, file) {
  const context = await browser.newContext({ viewport, serviceWorkers: 'block' });
  await context.addInitScript(withoutServiceWorkers);
  await context.addInitScript({ path: probeFile });
  const page = await context.newPage();
  const from = server.served.length;
  await page.goto(server.url + file);
  await windowPainted(page);
  await quiet(server);
  await context.close();
  return counted(server.served.slice(from));
}

const workerKeptTheSite = (page) => page.waitForFunction(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  return registration?.active?.state === 'activated' && !registration.installing && !registration.waiting;
}, null, { timeout: 60000, polling: 100 });

// A reload of the page, and what answered each of its requests.
async function reload(page) {
  const responses = [];
  const failed = [];
  const onResponse = (response) => responses.push(response);
  const onFailed = (request) => failed.push(request.url());
  page.on('response', onResponse);
  page.context().on('requestfailed', onFailed);
  await page.reload();
  const { painted } = await windowPainted(page);
  await sleep(1000);
  page.off('response', onResponse);
  page.context().off('requestfailed', onFailed);
  const network = responses.filter((response) => !response.fromServiceWorker());
  const networkSizes = await Promise.all(network.map((response) => response.request().sizes()));
  return {
    requests: responses.length,
    byWorker: responses.filter((response) => response.fromServiceWorker()).length,
    networkBytes: sum(networkSizes.map((size) => size.responseBodySize + size.responseHeadersSize)),
    networkPaths: network.map((response) => response.url()),
    failed,
    windowAfter: painted,
  };
}

async function withWorker(browser, file) {
  let server = await serve(site, 0, { gzip: true, record: true });
  const context = await browser.newContext({ viewport, serviceWorkers: 'allow' });
  await context.addInitScript({ path: probeFile });
  const page = await context.newPage();
  await page.goto(server.url + file);
  const painted = (await windowPainted(page)).epoch - (await pageClockAhead(page));
  await workerKeptTheSite(page);
  await quiet(server);
  const before = server.served.filter((response) => response.arrived <= painted);
  const after = server.served.filter((response) => response.arrived > painted);
  const port = server.port;
  await server.close();

  const repeat = await reload(page);
  server = await serve(site, port, { gzip: true, record: true });
  const online = await reload(page);
  await quiet(server);
  const reached = counted(server.served);
  await server.close();
  await context.close();
  return { beforePaint: counted(before), worker: counted(after), repeat, online: { ...online, server: reached } };
}

export async function visits({ browser, recordingServer: server }) {
  const results = { alone: {}, first: {} };
  console.log('\n## Visits, counted at the server (bytes written, headers included, with gzip)\n');
  console.log('Each page alone, service workers blocked, until its window is painted and the network is quiet:\n');
  console.log('| page | requests | bytes |\n|---|---|---|');
  for (const [name, file] of Object.entries(pages)) {
    const visit = await alone(browser, server, file);
    results.alone[name] = visit;
    console.log(`| ${name} | ${visit.requests} | ${visit.bytes} |`);
  }
  console.log('\nFirst visit with the service worker, then reloads in the same context: with the server stopped (repeat), and with it back (online):\n');
  console.log('| page | before the window painted: requests / bytes | the worker\'s, after: requests / bytes | first visit in all | repeat: requests, by the worker | repeat: network bytes | repeat: window painted after (ms) | online: requests / bytes at the server |');
  console.log('|---|---|---|---|---|---|---|---|');
  const problems = [];
  const notes = [];
  for (const name of programs) {
    const visit = await withWorker(browser, pages[name]);
    results.first[name] = visit;
    const { beforePaint, worker, repeat, online } = visit;
    console.log(`| ${name} | ${beforePaint.requests} / ${beforePaint.bytes} | ${worker.requests} / ${worker.bytes} |` +
      ` ${beforePaint.requests + worker.requests} / **${beforePaint.bytes + worker.bytes}** | ${repeat.requests}, ${repeat.byWorker} |` +
      ` **${repeat.networkBytes}** | ${fixed1(repeat.windowAfter)} | ${online.server.requests} / ${online.server.bytes} |`);
    if (repeat.byWorker !== repeat.requests || repeat.networkBytes !== 0 || repeat.failed.length > 0) {
      problems.push(`${name}, repeat visit: ${repeat.requests - repeat.byWorker} requests not answered by the worker` +
        ` (${repeat.networkPaths.join(', ')}), ${repeat.networkBytes} network bytes, failed: ${repeat.failed.join(', ') || 'none'}`);
    }
    if (online.server.requests > 0) {
      notes.push(`${name}, online reload: reached the server: ${online.server.paths.join(', ')}`);
    }
  }
  for (const note of notes) {
    console.log(`\n${note}`);
  }
  for (const problem of problems) {
    console.log(`\nFAILED: ${problem}`);
  }
  results.problems = problems;
  return results;
}
