// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The page tests' probe, run in each page before the page's own scripts. It notes every
// change of the screen by the page's own clock, when Start and the close box were clicked
// and the program ended, counts the timers the page has pending and the listeners its
// scripts keep on the window and the document, and keeps the page's problems: errors and
// warnings on its console, uncaught errors, resources that failed to load, and every
// breach of its Content-Security-Policy (also put on the console, where the engine's
// driver sees it). A probe that the tests' server put in the page sends its problems there
// as the page goes, for an engine whose driver cannot see them then.
(function () {
  const probeScript = document.currentScript;
  const problems = [];
  const note = (line) => problems.push(line);

  const realConsole = { error: console.error, warn: console.warn };
  console.error = function (...args) {
    note(`console error: ${args.map(String).join(' ')}`);
    return realConsole.error.apply(this, args);
  };
  console.warn = function (...args) {
    note(`console warning: ${args.map(String).join(' ')}`);
    return realConsole.warn.apply(this, args);
  };
  addEventListener('error', (event) => {
    if (event.target === window) {
      note(`uncaught: ${event.error?.message ?? event.message}`);
    } else {
      note(`failed to load: ${event.target.src ?? event.target.href ?? event.target.nodeName}`);
    }
  }, true);
  addEventListener('unhandledrejection', (event) => note(`uncaught: ${event.reason?.message ?? event.reason}`));
  document.addEventListener('securitypolicyviolation', (event) => {
    console.error(`Content-Security-Policy: ${event.effectiveDirective} refused ${event.blockedURI}` +
      ` (${event.sourceFile || document.URL}:${event.lineNumber})`);
  });

  // The timers and listeners that the page's own script files set count; a driver's scripts
  // are none of them (WebKit's sets a timeout around every script it runs in the page,
  // Playwright listens to the window for its input, and Firefox names the page as the
  // source of what a driver evaluates there).
  const probeAddress = probeScript?.src;
  const siteFile = new RegExp(`${location.origin.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}/[^\\s:]*\\.(js|wasm):`);
  const fromThePage = () => (new Error().stack ?? '').split('\n')
    .some((frame) => siteFile.test(frame) && !(probeAddress && frame.includes(probeAddress)));
  const pending = new Set();
  const wrapTimers = (set, clear) => {
    const realSet = window[set];
    const realClear = window[clear];
    window[set] = function (callback, ...rest) {
      if (!fromThePage()) {
        return realSet.call(window, callback, ...rest);
      }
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

  // The listeners the page's scripts add to the window and the document, and have not
  // removed (by removeEventListener, by their signal, or by being called once) since.
  const listeners = new Set();
  const targetName = (target) => (target === window ? 'window' : target === document ? 'document' : null);
  const captureOf = (options) => (typeof options === 'boolean' ? options : Boolean(options?.capture));
  const matching = (where, type, listener, capture) =>
    [...listeners].filter((entry) => entry.where === where && entry.type === type && entry.listener === listener &&
      entry.capture === capture);
  const realAdd = EventTarget.prototype.addEventListener;
  const realRemove = EventTarget.prototype.removeEventListener;
  EventTarget.prototype.addEventListener = function (type, listener, options) {
    const where = targetName(this);
    const signal = typeof options === 'object' ? options?.signal : undefined;
    if (where !== null && listener && !signal?.aborted && matching(where, type, listener, captureOf(options)).length === 0 &&
        fromThePage()) {
      const entry = { where, type, listener, capture: captureOf(options) };
      listeners.add(entry);
      signal?.addEventListener('abort', () => listeners.delete(entry));
      // A listener added once is gone after its first call.
      if (typeof options === 'object' && options?.once) {
        realAdd.call(this, type, () => listeners.delete(entry), { once: true, capture: entry.capture });
      }
    }
    return realAdd.call(this, type, listener, options);
  };
  EventTarget.prototype.removeEventListener = function (type, listener, options) {
    for (const entry of matching(targetName(this), type, listener, captureOf(options))) {
      listeners.delete(entry);
    }
    return realRemove.call(this, type, listener, options);
  };

  const id = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;
  const reportTo = probeScript?.dataset.report;
  if (reportTo) {
    realAdd.call(window, 'pagehide', () => {
      navigator.sendBeacon(`${reportTo}?id=${encodeURIComponent(id)}`, JSON.stringify(problems));
    });
  }

  window.zapovikProbe = {
    id,
    changes,
    moments,
    problems,
    pendingTimers: () => pending.size,
    listeners: () => [...listeners].map((entry) => `${entry.where} ${entry.type}`),
  };
})();
