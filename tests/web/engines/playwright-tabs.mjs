// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// An engine that playwright-core drives (Chromium over its DevTools protocol, Firefox over
// WebDriver BiDi) as the page tests see every engine: each tab a page of a fresh context,
// without service workers, and what the page's console and uncaught errors say kept.
// Where the engine gives keys only to its frontmost window (Firefox: every page is a window
// of its own, and a new one comes to the front), each input first brings its page to the
// front, and inputs and new pages go one at a time.

// Playwright's own block makes a page's register() resolve to nothing, with a warning on its
// console; a browser that has service workers off has no such interface at all, as Firefox
// and WebKit here.
export function withoutServiceWorkers() {
  delete Navigator.prototype.serviceWorker;
}

export function playwrightEngine(name, browser, { inputToFrontWindow = false } = {}) {
  let last = Promise.resolve();
  const oneAtATime = (work) => {
    if (!inputToFrontWindow) {
      return work();
    }
    const done = last.then(work);
    last = done.catch(() => {});
    return done;
  };
  const inFront = (page, input) => (...args) => oneAtATime(async () => {
    if (inputToFrontWindow) {
      await page.bringToFront();
      // The window takes the focus a moment after it comes to the front.
      await page.waitForFunction(() => document.hasFocus(), null, { polling: 10, timeout: 5000 });
    }
    return input(...args);
  });
  return {
    name,
    version: browser.version(),
    reportsConsole: true,
    async open(url, { viewport = { width: 1100, height: 420 } } = {}) {
      const context = await browser.newContext({ viewport, serviceWorkers: 'block' });
      await context.addInitScript(withoutServiceWorkers);
      const page = await oneAtATime(() => context.newPage());
      const problems = [];
      page.on('console', (message) => {
        if (message.type() === 'error' || message.type() === 'warning') {
          problems.push(`console ${message.type()}: ${message.text()}`);
        }
      });
      page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
      await page.goto(url);
      return {
        engine: name,
        // For what only this engine's own protocol can do.
        page,
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        // Asked again on a timer, not on every frame: a loop of animation frames in the page
        // makes Firefox's timeouts, and so the dictation's steps, come up to 150 ms late.
        waitForFunction: (fn, arg, { timeout } = {}) =>
          page.waitForFunction(fn, arg, { timeout, polling: 50 }).then((handle) => handle.jsonValue()),
        title: () => page.title(),
        keyboard: { press: inFront(page, (keys) => page.keyboard.press(keys)) },
        mouse: {
          click: inFront(page, (x, y) => page.mouse.click(x, y)),
          move: inFront(page, (x, y, options) => page.mouse.move(x, y, options)),
          down: inFront(page, () => page.mouse.down()),
          up: inFront(page, () => page.mouse.up()),
        },
        countByRole: (role, accessibleName) =>
          page.getByRole(role, accessibleName === undefined ? {} : { name: accessibleName, exact: true }).count(),
        setViewportSize: (size) => page.setViewportSize(size),
        screenshot: ({ path, clip }) => page.screenshot({ path, clip }),
        problems: () => [...problems],
        // As a user closes a tab: the page's unload runs, and the tab is gone when this resolves.
        async close() {
          if (!page.isClosed()) {
            const gone = page.waitForEvent('close');
            await page.close({ runBeforeUnload: true });
            await gone;
          }
          await context.close();
        },
        isClosed: () => page.isClosed(),
      };
    },
    close: () => browser.close(),
  };
}
