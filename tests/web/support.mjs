// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// What the page tests share: the pages served on 127.0.0.1, a browser engine started by
// the suite with a fresh profile (Chromium, Firefox or WebKit, by ZAPOVIK_ENGINE; engines/
// drives each), and the probe (probe.js) put in each page before its own scripts, which
// notes every change of the screen by the page's own clock, when the close box was clicked
// and the program ended, the timers and listeners the page keeps, and its problems.
// servedPagesInABrowser() and openPage() give Playwright's pages in Chromium, for the cases
// that only Chromium can do.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before } from 'node:test';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../scripts/serve-web.mjs';
import { chromiumOptions, launchChromium } from './engines/chromium.mjs';
import { launchEngine } from './engines/index.mjs';
import { withoutServiceWorkers } from './engines/playwright-tabs.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const buildFolder = process.env.ZAPOVIK_WEB_BUILD ?? path.resolve(here, '../../build/web');
const probeFile = path.join(here, 'probe.js');
const decoyAddress = '/.zapovik-decoy.js';
const decoyFile = path.join(here, 'decoy-worker.js');
// The folder of the programs' pages, which is the site.
export const siteFolder = path.join(buildFolder, 'app');

export const wordPrompts = ['Небе...печний', '...шити', '...творити', '...купатися', '...турбований'];
export const instruction = 'Вставте пропущену букву С чи З';
export const endMessage = 'Робота закінчена';

// The engine the suite runs in.
export const engineName = process.env.ZAPOVIK_ENGINE ?? 'chromium';

// A test's options that skip it, with the reason, in every engine but Chromium.
export const onlyInChromium = (reason) => (engineName === 'chromium' ? {} : { skip: `${reason}: Chromium only` });

// The build's folders of pages: the programs', and the test programs'. With options.probe,
// every page gets the probe from the server itself; options.onRequest hears of each request.
export function servePages({ folder = buildFolder, ...options } = {}) {
  return serve(folder, 0, options);
}

// Debian's Chromium, headless, through Playwright, which gives each launch a new, empty
// profile folder.
export const launchBrowser = launchChromium;
export { chromiumOptions };

// A suite's own server and browser engine, started before its first test and stopped after
// its last. The server puts the probe first in each page, as a script of the site's own,
// the same way in every engine (WebKit's driver could not put it in). The session's
// open(name, { viewport, waitForWindow, server }) resolves to a tab of the engine
// (engines/index.mjs) once the page has loaded and shows its window, with problems(): what
// its console and uncaught errors said, also as it closed.
export function servedPagesInTheEngine({ folder } = {}) {
  const reports = new Map();
  const waiting = new Map();
  const onReport = (id, text) => {
    reports.set(id, text);
    waiting.get(id)?.();
  };
  // What the probe sent as its page went: the page's problems, in an engine that does not
  // report them itself.
  const reportOf = (id) => new Promise((resolve) => {
    const done = () => {
      clearTimeout(timer);
      waiting.delete(id);
      resolve(reports.has(id) ? JSON.parse(reports.get(id)) : ['no report from the page as it went']);
    };
    const timer = setTimeout(done, 3000);
    if (reports.has(id)) {
      done();
    } else {
      waiting.set(id, done);
    }
  });
  const probe = {
    source: fs.readFileSync(probeFile, 'utf8'), onReport, files: { [decoyAddress]: fs.readFileSync(decoyFile, 'utf8') },
  };
  const others = new Set();
  // Pages load one at a time, as loading is the part that takes the processor: a suite
  // whose cases run at once opens all its pages without starving those already timing.
  let loading = Promise.resolve();
  const oneAtATime = (work) => {
    const done = loading.then(work);
    loading = done.catch(() => {});
    return done;
  };
  const session = {
    // Another server, of these pages or another folder's, for a test that must hear every
    // request of its own page (onRequest(method, url)), hold one back (holdBack(path), as
    // serve-web.mjs's) or serve a site of its own; one that a failed test left open closes
    // with the suite.
    async serveAgain({ folder: other = folder, onRequest, holdBack } = {}) {
      const server = await servePages({ folder: other, probe, onRequest, holdBack });
      const close = server.close;
      server.close = () => {
        others.delete(server);
        return close();
      };
      others.add(server);
      return server;
    },
    open: (name, { waitForWindow = true, server = session.server, ...options } = {}) => oneAtATime(async () => {
      const tab = await session.engine.open(server.url + name, options);
      if (waitForWindow) {
        await tab.waitForFunction(() => document.querySelector('.zapovik-window:not([hidden])') !== null);
      }
      if (!session.engine.reportsConsole) {
        const id = await tab.evaluate(() => window.zapovikProbe.id);
        tab.problems = () => (tab.isClosed() ? reportOf(id) : tab.evaluate(() => window.zapovikProbe.problems));
      }
      return tab;
    }),
  };
  before(async () => {
    session.server = await servePages({ folder, probe });
    session.engine = await launchEngine(engineName);
  });
  after(async () => {
    await session.engine?.close();
    await session.server?.close();
    await Promise.all([...others].map((server) => server.close()));
  });
  return session;
}

// A suite's own server and Chromium, started before its first test and stopped after its
// last: the object's server and browser are set once the suite runs, and its open() takes
// openPage's name and options.
export function servedPagesInABrowser() {
  const session = { open: (name, options) => openPage(session.browser, session.server, name, options) };
  before(async () => {
    session.server = await servePages();
    session.browser = await launchBrowser();
  });
  after(async () => {
    await session.browser?.close();
    await session.server?.close();
  });
  return session;
}

// Opens a page of a fresh context (a desktop's viewport, without service workers, unless
// the options' context says otherwise: serviceWorkers 'allow' lets the page have them) and
// waits for the window; messages of the console and uncaught errors are kept in
// page.problems.
export async function openPage(browser, server, name, { waitForWindow = true, context: device = {} } = {}) {
  const options = { viewport: { width: 1100, height: 420 }, serviceWorkers: 'block', ...device };
  const context = await browser.newContext(options);
  if (options.serviceWorkers === 'block') {
    await context.addInitScript(withoutServiceWorkers);
  }
  return openPageIn(context, server, name, { waitForWindow });
}

// The same in a context of the caller's, which may hold other pages.
export async function openPageIn(context, server, name, { waitForWindow = true } = {}) {
  const page = await context.newPage();
  page.problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      page.problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => page.problems.push(`uncaught: ${error.message}`));
  await page.addInitScript({ path: probeFile });
  await page.goto(server.url + name);
  if (waitForWindow) {
    await page.waitForSelector('.zapovik-window:not([hidden])');
  }
  return page;
}

// The program's exit status, once it has ended; of a tab or of a Playwright page. It is
// asked for from here, as a driver's wait would poll on a timer in the page: the page's
// window then has a short timer due all the time, which its long timeouts ride on, and
// a browser that holds a long timeout back (dictation.test.mjs) would not show it.
export async function exitStatus(page, timeout = 5000) {
  const until = performance.now() + timeout;
  for (;;) {
    // Nothing comes back as null through WebDriver.
    const shown = await page.evaluate(() => document.documentElement.dataset.exitStatus ?? null);
    if (shown !== null) {
      return Number(shown);
    }
    if (performance.now() > until) {
      throw new Error(`the program had not ended ${timeout} ms on`);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The time of each step after Start (the click on the Start button), by the page's own
// clock, from the screen changes the probe saw: k = 1..5 the words, 6 the end message with
// the word line blank, 7 the window gone; and ran, when Start had run (the instruction's
// change, just after the program's timer began), after the click. A teacher's dictation
// gives its own words and texts.
export async function stepTimes(page, dictation = { words: wordPrompts, instruction, endMessage }) {
  const { changes, moments } = await page.evaluate(() => window.zapovikProbe);
  const shown = changes.find((change) => change.window && change.instruction === dictation.instruction);
  const start = shown && moments.started !== undefined ? { time: moments.started } : undefined;
  const expected = [
    ...dictation.words.map((word) => (change) =>
      change.window && change.instruction === dictation.instruction && change.word === word),
    (change) => change.window && change.instruction === dictation.endMessage && change.word === ' ',
    (change) => !change.window,
  ];
  const seen = changes.filter((change) => change.time > (shown?.time ?? Infinity));
  return {
    start: start?.time,
    ran: start && shown.time - start.time,
    steps: expected.map((matches, k) => {
      const found = seen.find(matches);
      return found ? found.time - start.time : `step ${k + 1} never shown (changes: ${JSON.stringify(seen)})`;
    }),
    changes: seen.length,
  };
}

// Every text the window can show, each put in its box for a moment, that does not fit it
// whole; the button's text keeps a margin inside its frame, and the title fits its bar.
export function textsOutsideTheirBoxes(page) {
  return page.evaluate(({ instruction, endMessage, wordPrompts }) => {
    const texts = [['Label1', instruction], ['Label1', endMessage], ...wordPrompts.map((word) => ['Label2', word])];
    if (document.querySelector('[data-name=Label4]')) {
      texts.push(['Label3', 'Час на відповідь']);
      for (let seconds = 2; seconds <= 20; ++seconds) {
        texts.push(['Label4', String(seconds)]);
      }
    }
    const found = [];
    const outside = (inner, outer) =>
      inner.left < outer.left - 0.01 || inner.right > outer.right + 0.01 ||
      inner.top < outer.top - 0.01 || inner.bottom > outer.bottom + 0.01;
    for (const [name, text] of texts) {
      const element = document.querySelector(`[data-name=${name}]`);
      const [oldText, oldHidden] = [element.textContent, element.hidden];
      element.textContent = text;
      element.hidden = false;
      const range = document.createRange();
      range.selectNodeContents(element);
      if (outside(range.getBoundingClientRect(), element.getBoundingClientRect())) {
        found.push(`${name} "${text}": ${JSON.stringify(range.getBoundingClientRect())} in ${JSON.stringify(element.getBoundingClientRect())}`);
      }
      element.textContent = oldText;
      element.hidden = oldHidden;
    }
    for (const [selector, margin] of [['[data-name=Button1]', 4], ['.zapovik-caption', 0]]) {
      const element = document.querySelector(selector);
      const range = document.createRange();
      range.selectNodeContents(element);
      const text = range.getBoundingClientRect();
      const box = element.getBoundingClientRect();
      const scale = box.width / element.offsetWidth;
      if (text.width > box.width - 2 * margin * scale || text.height > box.height) {
        found.push(`${selector}: ${JSON.stringify(text)} in ${JSON.stringify(box)}`);
      }
    }
    return found;
  }, { instruction, endMessage, wordPrompts });
}

export const pendingTimers = (page) => page.evaluate(() => window.zapovikProbe.pendingTimers());

// The decoy's timer falls due this long after each step's deadline: within the eighth of
// any wait of 2 s or more by which Firefox may hold a timeout back to fire the two together,
// and well past the lateness that assertOnTime allows.
const decoyAfter = 150;

// From the click on Start on, the tests' decoy worker (decoy-worker.js, in the site of
// servedPagesInTheEngine) keeps a timer due decoyAfter ms after each step's deadline at
// k x period, by the clock the page and the worker share.
export function decoyAtEachStep(tab, period) {
  return tab.evaluate(({ address, period, after }) => {
    document.querySelector('[data-name=Button1]').addEventListener('click', () => {
      const start = performance.timeOrigin + performance.now();
      const decoy = new Worker(address);
      decoy.postMessage({ start, period: period * 1000, steps: 7, after });
    }, { capture: true, once: true });
  }, { address: decoyAddress, period, after: decoyAfter });
}

// Never before k x T after the click (the page's clock is coarsened to 0.1 ms), and late by
// less than a learner would notice, which a wrong pace or ticks that drift exceed. From when
// Start ran (ran ms after the click), which a loaded machine can hold back, late by no more
// than a loaded machine makes a timeout, well short of the decoy's offset. How close to
// k x T the steps really come is measured by the benchmark.
export function assertOnTime(time, k, period, ran) {
  const due = k * period * 1000;
  const shown = `step ${k} at ${Number(time).toFixed(1)} ms, due at ${due} ms, Start ran at ${Number(ran).toFixed(1)} ms`;
  assert.ok(time >= due - 0.2 && time <= due + 250, shown);
  assert.ok(time - ran <= due + 60, `${shown}: the timer late`);
}
