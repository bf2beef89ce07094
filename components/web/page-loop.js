// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The program's timers, the wait of its event loop and the quit that ends it, and its start
// and end (page-peers.js keeps the timers).
Object.assign(ZapovikWeb, {
  quitRequested: null,
  resolveQuit: null,

  createTimer: function () {
    return ZapovikWeb.add({ node: null, timeout: null });
  },

  startTimer: function (id, milliseconds) {
    var entry = ZapovikWeb.nodes.get(id);
    clearTimeout(entry.timeout);
    entry.timeout = setTimeout(function () {
      entry.timeout = null;
      ZapovikWeb.send(id, 0);
    }, milliseconds);
  },

  stopTimer: function (id) {
    var entry = ZapovikWeb.nodes.get(id);
    clearTimeout(entry.timeout);
    entry.timeout = null;
  },

  quitRequest: function () {
    if (!ZapovikWeb.quitRequested) {
      ZapovikWeb.quitRequested = new Promise(function (resolve) { ZapovikWeb.resolveQuit = resolve; });
    }
    return ZapovikWeb.quitRequested;
  },

  // Each quit ends one wait: the one under way, or the next if none is, as a quit message
  // posted before a desktop loop runs ends it. A later loop waits anew.
  waitForQuit: function () {
    return ZapovikWeb.quitRequest().then(function () { ZapovikWeb.quitRequested = null; });
  },

  quit: function () {
    ZapovikWeb.quitRequest();
    ZapovikWeb.resolveQuit();
  },

  // main() waits in the event loop without blocking the page: it returns long after it is
  // called, and the runtime ends then, with main()'s status, as exit() ends it. exit() then
  // throws, to unwind the stack of its caller in C, and main() has returned already.
  startProgram: function () {
    var ended = Module['ccall']('main', 'number', ['number', 'number'], [0, 0], { async: true });
    ZapovikWeb.settle();
    ended.then(function (status) {
      try {
        Module['_exit'](status);
      } catch (thrown) {
        if (thrown.name !== 'ExitStatus') {
          throw thrown;
        }
      }
    });
  },
});
