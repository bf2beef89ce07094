// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The window as the program first shows it, on the page before the program's code has
// arrived. The build ran this very program on its stored layout and kept the calls it made
// to the page side of its windows and controls until its window showed
// (cmake/web-stored-window.mjs); the page makes the same calls, so page-windows.js and
// page-controls.js draw it as they will draw the program's own. Start and the slider show
// that they are not ready yet (disabled), so a tap there before the program runs does
// nothing, rather than be lost or counted twice; the close box waits for the program too.
// Just before the program's main() runs, in the same task, so with no frame drawn between,
// the drawn window goes, and the program makes its own (page-loop.js); it goes too when the
// error line says why the program cannot run (page-loader.js). The program's build that runs
// in this one's place (page-javascript.js) takes it over the same way.
var ZapovikStoredWindow = (function () {
  // The build writes the calls here, as JSON; a program without them draws nothing first.
  var recorded = '@ZAPOVIK_STORED_WINDOW@';
  // This script's own page sides, which draw the window and take it away again: a build that
  // runs in this one's place comes with page sides of its own, of the same names.
  var windows = ZapovikWindows;
  var controls = ZapovikControls;
  var made = { windows: [], controls: [] };
  var waiting = {};

  var forget = function () {
    made.controls.forEach(controls.destroy);
    made.windows.forEach(function (peer) { windows.destroy(peer, { leavingFullScreen: false }); });
    made = { windows: [], controls: [] };
    waiting = {};
  };

  return {
    draw: function () {
      if (recorded.charAt(0) !== '[') {
        return;
      }
      JSON.parse(recorded).forEach(function (call) {
        var side = call[0] === 'windows' ? windows : controls;
        var method = call[1];
        var values = call.slice(2);
        if (method === 'make') {
          made[call[0]].push(values[0]);
          if (side === controls) {
            values[1] = windows.client(values[1]);
            waiting[values[0]] = values[2] === 'button' || values[2] === 'range';
          }
        }
        // Not ready: no control takes the focus, and Start and the slider are disabled.
        if (method === 'setEnabled' && side === controls && waiting[values[0]]) {
          values[1] = false;
        }
        if (method !== 'focus') {
          side[method].apply(null, values);
        }
      });
      document.addEventListener('zapovik-window-drawn-first-leaves', forget, { once: true });
    },

    // The program is about to make its window, whichever build of it runs, or the error line
    // says why there will be none.
    leave: function () {
      document.dispatchEvent(new Event('zapovik-window-drawn-first-leaves'));
    },
  };
})();
