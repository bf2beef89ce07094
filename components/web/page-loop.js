// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The page side of the backend's event loop (backend.cpp), which is the browser's: main()
// started, and the program's end. main() returns once the window shows, and the program
// goes on in the events that call into it. It ends as a desktop program does, once main()
// has returned and no loop runs, with main()'s status (zapovik_exit, backend.cpp).
var ZapovikLoop = (function () {
  var loops = 0;
  var status = null;

  var endIfDone = function () {
    if (status === null || loops > 0) {
      return;
    }
    try {
      Module['_zapovik_exit'](status);
    } catch (thrown) {
      if (thrown.name !== 'ExitStatus') {
        throw thrown;
      }
    }
  };

  return {
    // A program whose main() waits (the backend suite's) gives its status later.
    start: function () {
      ZapovikStoredWindow.leave();
      Promise.resolve(Module['_main'](0, 0)).then(function (returned) {
        status = returned;
        endIfDone();
      });
    },

    begin: function () {
      loops += 1;
    },

    // The loop ends once the handler that quit it has returned, before any other event, as
    // a desktop loop ends on returning from its handler.
    end: function (backend) {
      queueMicrotask(function () {
        Module['_zapovik_loop_ended'](backend);
        loops -= 1;
        endIfDone();
      });
    },
  };
})();
