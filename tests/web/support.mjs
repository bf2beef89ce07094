// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// What the page tests share: the pages served on 127.0.0.1, Debian's Chromium started
// headless with a fresh profile, and a probe put in each page before its own scripts that
// notes every change of the screen by the page's own clock, when the close box was clicked
// and the program ended, and counts the timeouts the page has pending.
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';
import { after, before } from 'node:test';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../scripts/serve-web.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildFolder = process.env.ZAPOVIK_WEB_BUILD ?? path.resolve(here, '../../build/web');

export const wordPrompts = ['Небе...печний', '...шити', '...творити', '...купатися', '...турбований'];
export const instruction = 'Вставте пропущену букву С чи З';
export const endMessage = 'Робота закінчена';

// The build's folders of pages: the programs', and the test programs'.
export function servePages() {
  return serve(buildFolder);
}

// As root Chromium needs --no-sandbox; the rest keeps it off the network, which is closed
// here. Playwright gives each launch a new, empty profile folder.
export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.ZAPOVIK_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

function installProbe() {
  const pending = new Set();
  const wrapTimers = (set, clear) => {
    const realSet = window[set];
    const realClear = window[clear];
    window[set] = function (callback, ...rest) {
      const id = realSet.call(window, function (...args) {
        if (set !== 'setInterval') {
          pending.delete(id);
        }
        return callback.apply(this, args);
      }, ...rest);
      pending.add(id);
      return id;
    };
    window[clear] = function (id) {
      pending.delete(id);
      return realClear.call(window, id);
    };
  };
  wrapTimers('setTimeout', 'clearTimeout');
  wrapTimers('setInterval', 'clearInterval');
  wrapTimers('requestAnimationFrame', 'cancelAnimationFrame');

  const changes = [];
  let last = '';
  const screen = () => {
    const frame = document.querySelector('.zapovik-window');
    const label1 = document.querySelector('[data-name=Label1]');
    const label2 = document.querySelector('[data-name=Label2]');
    if (frame === null || frame.hidden) {
      return { window: false, instruction: null, word: null };
    }
    return {
      window: true,
      instruction: label1 && !label1.hidden ? label1.textContent : null,
      word: label2 ? label2.textContent : null,
    };
  };
  const moments = {};
  new MutationObserver(() => {
    const time = performance.now();
    if (document.documentElement.dataset.exitStatus !== undefined) {
      moments.exited ??= time;
    }
    const now = screen();
    const key = JSON.stringify(now);
    if (key !== last) {
      last = key;
      changes.push({ time, ...now });
    }
  }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
  document.addEventListener('click', (event) => {
    if (event.target.closest('.zapovik-close')) {
      moments.closeClicked = event.timeStamp;
    } else if (event.target.closest('[data-name=Button1]')) {
      moments.started ??= event.timeStamp;
    }
  }, true);
  window.zapovikProbe = { changes, moments, pendingTimers: () => pending.size };
}

// A suite's own server and browser, started before its first test and stopped after its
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

// Opens a page of a fresh context (a desktop's viewport, unless the options' context says
// otherwise) and waits for the window; messages of the console and uncaught errors are kept
// in page.problems.
export async function openPage(browser, server, name, { waitForWindow = true, context: device = {} } = {}) {
  const context = await browser.newContext({ viewport: { width: 1100, height: 420 }, ...device });
  const page = await context.newPage();
  page.problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      page.problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => page.problems.push(`uncaught: ${error.message}`));
  await page.addInitScript(installProbe);
  await page.goto(server.url + name);
  if (waitForWindow) {
    await page.waitForSelector('.zapovik-window:not([hidden])');
  }
  return page;
}

export function exitStatus(page, timeout = 5000) {
  return page
    .waitForFunction(() => document.documentElement.dataset.exitStatus, null, { timeout })
    .then((handle) => handle.jsonValue())
    .then(Number);
}

// The time of each of the seven steps after Start (the click on the Start button), by the
// page's own clock, from the screen changes the probe saw: k = 1..5 the words, 6 the end
// message with the word line blank, 7 the window gone.
export async function stepTimes(page) {
  const { changes, moments } = await page.evaluate(() => window.zapovikProbe);
  const shown = changes.find((change) => change.window && change.instruction === instruction);
  const start = shown && moments.started !== undefined ? { time: moments.started } : undefined;
  const expected = [
    ...wordPrompts.map((word) => (change) => change.window && change.instruction === instruction && change.word === word),
    (change) => change.window && change.instruction === endMessage && change.word === ' ',
    (change) => !change.window,
  ];
  const seen = changes.filter((change) => change.time > (shown?.time ?? Infinity));
  return {
    start: start?.time,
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

// Never before k x T (the page's clock is coarsened to 0.1 ms); and late by less than a
// learner would notice, which a wrong pace or ticks that drift exceed. How close to k x T
// the steps really come is measured by the benchmark.
export function assertOnTime(time, k, period) {
  const due = k * period * 1000;
  assert.ok(time >= due - 0.2 && time <= due + 250, `step ${k} at ${Number(time).toFixed(1)} ms, due at ${due} ms`);
}
