// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The site with its service worker let in, on copies of the built site served on 127.0.0.1:
// after one visit to either page both pages load and run a whole dictation with the server
// gone; a new build put on the server replaces the old one whole at the next visit, while a
// dictation in progress runs on, and a page of the old build gets the old build's files for
// all it asks later, which go once no page of it is left; a new build copied in part leaves
// the old one whole; and Chromium finds the site installable.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import { serve } from '../../scripts/serve-web.mjs';
import { copySite, makeNewBuild, newBuild, oldBuild, temporaryFolder, workerOf } from './site.mjs';
import { assertOnTime, chromiumOptions, exitStatus, launchBrowser, openPageIn, stepTimes, wordPrompts } from './support.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

const desktop = { viewport: { width: 1100, height: 420 } };
const recorded = { record: true };

// Waits, a tenth of a second at a time, for what the page finds to hold.
async function until(page, check, argument, what) {
  for (const deadline = Date.now() + 20000; !(await page.evaluate(check, argument));) {
    assert.ok(Date.now() < deadline, `no ${what} after 20 s`);
    await page.waitForTimeout(100);
  }
}

// Once the site's worker of this build is active, with no other on its way, its files are all
// kept, and those of the other builds named (of pages still open), and no more.
function siteKept(page, folder, alongside = []) {
  const builds = [folder, ...alongside].map((site) => workerOf(site).version).sort();
  return until(page, async ({ prefix, builds }) => {
    const registration = await navigator.serviceWorker.getRegistration();
    const kept = (await caches.keys()).filter((name) => name.startsWith(prefix)).map((name) => name.slice(prefix.length));
    return registration?.active?.state === 'activated' && !registration.installing && !registration.waiting &&
      JSON.stringify(kept.sort()) === JSON.stringify(builds);
  }, { prefix: `zapovik ${new URL('./', page.url()).href} `, builds }, `worker of ${folder}`);
}

const background = (page) => page.evaluate(() => getComputedStyle(document.body).backgroundColor);
const start = (page) => page.locator('[data-name=Button1]').click();
// The second word comes at 2 T.
const secondWord = (page, text, period) => page.waitForFunction(
  (text) => document.querySelector('[data-name=Label2]')?.textContent === text, text, { timeout: 2 * period * 1000 + 5000 });

async function wholeDictation(page, period) {
  assert.equal(await exitStatus(page, 7 * period * 1000 + 10000), 0);
  const times = await stepTimes(page);
  times.steps.forEach((time, index) => assertOnTime(time, index + 1, period, times.ran));
  assert.deepEqual(page.problems, []);
}

// The fixed page's first word, on time; its whole 56 s runs in the served pages' suite.
async function firstWord(page, period) {
  await page.waitForFunction((word) => document.querySelector('[data-name=Label2]')?.textContent === word, wordPrompts[0],
    { timeout: period * 1000 + 5000 });
  const times = await stepTimes(page);
  assertOnTime(times.steps[0], 1, period, times.ran);
  assert.deepEqual(page.problems, []);
}

// The whole dictations are timed, so they run beside each other only, not beside the
// cases that load page after page; those then run all at once.
describe('offline', () => {
  describe('whole dictations on the kept site', { concurrency: true }, () => {
    test('after a first visit to the slider page, with the server gone, both pages load and run: the slider page a whole dictation, the fixed page its first word', async () => {
      const site = copySite('offline');
      const server = await serve(site, 0, recorded);
      const context = await browser.newContext(desktop);
      const page = await openPageIn(context, server, 'zapovik.html');
      await siteKept(page, site);
      // What the page had fetched, the worker took from the browser's cache.
      const expected = ['/zapovik.html', '/service-worker.js', ...Object.keys(workerOf(site).files).map((file) => '/' + file)];
      assert.deepEqual(server.served.map((request) => request.path).sort(), [...new Set(expected)].sort(),
        'each file of the site downloaded once');
      await server.close();

      await page.reload();
      await page.waitForSelector('.zapovik-window:not([hidden])');
      const fixed = await openPageIn(context, server, 'zapovik-fixed.html');
      const front = await openPageIn(context, server, 'index.html', { waitForWindow: false });
      assert.deepEqual(await front.getByRole('link').evaluateAll((links) => links.map((link) => link.getAttribute('href'))).then(
        (links) => links.filter((link) => link.endsWith('.html') && !link.startsWith('download/'))), ['zapovik.html', 'zapovik-fixed.html']);
      await Promise.all([start(page), start(fixed)]);
      await Promise.all([wholeDictation(page, 2), firstWord(fixed, 8)]);
      assert.deepEqual(front.problems, []);
      await context.close();
    });

    test('a new build replaces the old one whole at the next visit, and a dictation in progress runs on across the update', async () => {
      const oldSite = copySite('old');
      const newSite = makeNewBuild('new');
      let server = await serve(oldSite, 0, recorded);
      const context = await browser.newContext(desktop);
      const running = await openPageIn(context, server, 'zapovik.html');
      await siteKept(running, oldSite);
      await running.reload();
      await running.waitForSelector('.zapovik-window:not([hidden])');
      await start(running);

      // The new build goes on the host while the dictation runs. The first visit after it
      // still opens the old build, whole, and the worker fetches the new one meanwhile.
      const port = server.port;
      await server.close();
      server = await serve(newSite, port, recorded);
      const finding = await openPageIn(context, server, 'zapovik.html');
      assert.equal(await background(finding), oldBuild.background);
      await siteKept(finding, newSite, [oldSite]);
      await start(finding);
      await secondWord(finding, oldBuild.word, 2);

      // Every visit after it opens the new build, whole: its style sheet and its program.
      const next = await openPageIn(context, server, 'zapovik.html');
      const nextFixed = await openPageIn(context, server, 'zapovik-fixed.html');
      for (const page of [next, nextFixed]) {
        assert.equal(await background(page), newBuild.background);
      }
      await Promise.all([start(next), start(nextFixed)]);
      await Promise.all([secondWord(next, newBuild.word, 2), secondWord(nextFixed, newBuild.word, 8)]);

      // The dictation that was running when the update came went on to its end, on the old build.
      await wholeDictation(running, 2);
      for (const page of [finding, next, nextFixed]) {
        assert.deepEqual(page.problems, []);
      }
      await server.close();
      await context.close();
    });
  });

  describe('what the worker keeps and serves', { concurrency: true }, () => {
    test('after a first visit to the fixed page, with the server gone, the slider page and the front page load', async () => {
      const site = copySite('offline-fixed');
      const server = await serve(site, 0, recorded);
      const context = await browser.newContext(desktop);
      const first = await openPageIn(context, server, 'zapovik-fixed.html');
      await siteKept(first, site);
      await server.close();
      const page = await openPageIn(context, server, 'zapovik.html');
      await start(page);
      await secondWord(page, oldBuild.word, 2);
      // The front page, also by the site's own address, as a host gives it for its folder.
      const front = await openPageIn(context, server, 'index.html', { waitForWindow: false });
      const folder = await openPageIn(context, server, '', { waitForWindow: false });
      for (const shown of [front, folder]) {
        assert.equal(await shown.locator('h1').textContent(), 'Диктант');
      }
      for (const shown of [first, page, front, folder]) {
        assert.deepEqual(shown.problems, []);
      }
      await context.close();
    });

    test('a page of the old build gets its own build\'s files for all it asks after the new build took over, and they go with its last page', async () => {
      const oldSite = copySite('late');
      const newSite = makeNewBuild('late-new');
      const ownFiles = (program) => [`${program}.js`, `${program}.wasm`, 'window.css'];
      const hashesIn = (site, files) => files.map((file) => crypto.createHash('sha256').update(fs.readFileSync(path.join(site, file))).digest('hex'));
      assert.notDeepEqual(hashesIn(oldSite, ownFiles('zapovik')), hashesIn(newSite, ownFiles('zapovik')), 'the builds differ');
      let server = await serve(oldSite);
      const context = await browser.newContext(desktop);
      const first = await openPageIn(context, server, 'zapovik.html');
      await siteKept(first, oldSite);
      const staying = await openPageIn(context, server, 'zapovik-fixed.html');

      // The host has the new build; the next visit still opens the old one, and its worker
      // takes over once it has the new one whole. The old pages' late requests then come to it.
      const port = server.port;
      await server.close();
      server = await serve(newSite, port);
      const finding = await openPageIn(context, server, 'zapovik.html');
      await siteKept(finding, newSite, [oldSite]);
      const next = await openPageIn(context, server, 'zapovik.html');
      assert.equal(await background(next), newBuild.background);
      const fetched = (page, files) => page.evaluate((files) => Promise.all(files.map(async (file) => {
        const bytes = await (await fetch(file)).arrayBuffer();
        return [...new Uint8Array(await crypto.subtle.digest('SHA-256', bytes))].map((byte) => byte.toString(16).padStart(2, '0')).join('');
      })), files);
      for (const [page, program, site] of [[staying, 'zapovik-fixed', oldSite], [finding, 'zapovik', oldSite], [next, 'zapovik', newSite]]) {
        assert.deepEqual(await fetched(page, ownFiles(program)), hashesIn(site, ownFiles(program)), `${page.url()} of ${site}`);
      }

      // The next visit after the old build's last page has gone finds its files unused; the
      // records of the pages gone go with them.
      for (const page of [first, staying, finding]) {
        await page.close();
      }
      const last = await openPageIn(context, server, 'zapovik-fixed.html');
      await siteKept(last, newSite);
      await until(last, async ({ name, build }) => {
        const records = await caches.open(name);
        const builds = await Promise.all((await records.keys()).map(async (record) => (await records.match(record)).text()));
        return JSON.stringify(builds) === JSON.stringify([build, build]);
      }, { name: `zapovik pages ${server.url}`, build: workerOf(newSite).version }, 'records of the two pages open only');
      for (const page of [next, last]) {
        assert.deepEqual(page.problems, []);
      }
      await server.close();
      await context.close();
    });

    test('a new build copied in part leaves the old one whole, until the rest of it is there', async () => {
      const oldSite = copySite('kept');
      const newSite = makeNewBuild('partial');
      const missing = path.join(newSite, 'zapovik-fixed.wasm');
      const held = path.join(temporaryFolder('held'), 'zapovik-fixed.wasm');
      fs.renameSync(missing, held);
      let server = await serve(oldSite, 0, recorded);
      const context = await browser.newContext(desktop);
      const first = await openPageIn(context, server, 'zapovik.html');
      await siteKept(first, oldSite);

      const port = server.port;
      await server.close();
      server = await serve(newSite, port, recorded);
      // The first visit after it finds the new build and fails to fetch it whole; the next
      // one still has the old build, whole.
      const visits = [];
      for (let visit = 0; visit < 2; ++visit) {
        const page = await openPageIn(context, server, 'zapovik.html');
        assert.equal(await background(page), oldBuild.background, `visit ${visit + 1} after the new build came in part`);
        visits.push(page);
        for (const deadline = Date.now() + 20000; !server.served.some((request) => request.path === '/zapovik-fixed.wasm');) {
          assert.ok(Date.now() < deadline, 'the worker asks for the new build\'s files');
          await page.waitForTimeout(100);
        }
        await until(page, async () => {
          const registration = await navigator.serviceWorker.getRegistration();
          return !registration.installing && !registration.waiting;
        }, null, 'end of the update');
        await siteKept(page, oldSite);
      }

      fs.renameSync(held, missing);
      const finding = await openPageIn(context, server, 'zapovik.html');
      await siteKept(finding, newSite, [oldSite]);
      const next = await openPageIn(context, server, 'zapovik-fixed.html');
      assert.equal(await background(next), newBuild.background);
      for (const page of [first, ...visits, finding, next]) {
        assert.deepEqual(page.problems, []);
      }
      await server.close();
      await context.close();
    });

    test('Chromium finds the site installable from either page and from its front page', async () => {
      const site = copySite('installable');
      const server = await serve(site, 0, recorded);
      // An installed app needs a profile of its own, which a browser's other contexts lack.
      const context = await chromium.launchPersistentContext(temporaryFolder('profile'), { ...chromiumOptions, ...desktop });
      const page = context.pages()[0] ?? await context.newPage();
      const cdp = await context.newCDPSession(page);
      for (const name of ['zapovik.html', 'zapovik-fixed.html', 'index.html']) {
        await page.goto(server.url + name);
        await siteKept(page, site);
        const manifest = await cdp.send('Page.getAppManifest');
        assert.deepEqual(manifest.errors, [], name);
        assert.equal(manifest.url, server.url + 'manifest.webmanifest');
        assert.deepEqual(await cdp.send('Page.getInstallabilityErrors'), { installabilityErrors: [] }, name);
        const { name: appName, lang, display, start_url: startUrl, icons } = JSON.parse(manifest.data);
        assert.deepEqual({ appName, lang, display, startUrl }, { appName: 'Диктант', lang: 'uk', display: 'standalone', startUrl: 'index.html' });
        for (const icon of icons) {
          // A PNG's width and height are the first fields of its header.
          const png = fs.readFileSync(path.join(site, icon.src));
          assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
        }
        assert.deepEqual(icons.map((icon) => icon.sizes), ['192x192', '512x512']);
      }
      await context.close();
      await server.close();
    });
  });
});
