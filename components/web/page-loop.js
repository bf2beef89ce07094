// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The page side of the backend's event loop (backend.cpp): main() started, the wait of its
// loop, and the quit that ends the wait.
var ZapovikLoop = (function () {
  var quitRequested = null;
  var resolveQuit = null;

  var quitRequest = function () {
    if (!quitRequested) {
      quitRequested = new Promise(function (resolve) { resolveQuit = resolve; });
    }
    return quitRequested;
  };

  return {
    // Each quit ends one wait: the one under way, or the next if none is, as a quit message
    // posted before a desktop loop runs ends it. A later loop waits anew.
    wait: function () {
      return quitRequest().then(function () { quitRequested = null; });
    },

    quit: function () {
      quitRequest();
      resolveQuit();
    },

    // main() waits in the event loop without blocking the page: it returns long after it is
    // called, and the runtime ends then, with main()'s status, as exit() ends it. exit() then
    // throws, to unwind the stack of its caller in C, and main() has returned already.
    start: function () {
      Module['ccall']('main', 'number', ['number', 'number'], [0, 0], { async: true }).then(function (status) {
        try {
          Module['_exit'](status);
        } catch (thrown) {
          if (thrown.name !== 'ExitStatus') {
            throw thrown;
          }
        }
      });
    },
  };
})();
