// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The page side of the timers' peers (timer.cpp): a browser timeout each, armed for the wait
// the peer works out. Each is known by its peer's address, which its expiry gives back to
// the peer.
var ZapovikTimers = (function () {
  var table = new Map();

  var stop = function (peer) {
    clearTimeout(table.get(peer));
    table.set(peer, null);
  };

  return {
    // A timer is made stopped.
    make: stop,

    destroy: function (peer) {
      stop(peer);
      table.delete(peer);
    },

    start: function (peer, milliseconds) {
      clearTimeout(table.get(peer));
      table.set(peer, setTimeout(function () {
        table.set(peer, null);
        Module['_zapovik_timer_expired'](peer);
      }, milliseconds));
    },

    stop: stop,
  };
})();
