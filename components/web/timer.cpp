// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// A timer's peer: its browser timeout, through the page side of the timers (page-timers.js),
// and the expiry the page gives it back.

#include "timer.h"

#include <emscripten.h>

#include <chrono>

// Each hands plain values to the page side of the timers (page-timers.js).
EM_JS(void, webMakeTimer, (const WebTimerPeer* peer), { ZapovikTimers.make(peer); });
EM_JS(void, webDestroyTimer, (const WebTimerPeer* peer), { ZapovikTimers.destroy(peer); });
EM_JS(void, webStartTimer, (const WebTimerPeer* peer, int milliseconds), { ZapovikTimers.start(peer, milliseconds); });
EM_JS(void, webStopTimer, (const WebTimerPeer* peer), { ZapovikTimers.stop(peer); });

// The page calls this when a timer's timeout ends, with the address it has the timer by.
extern "C" EMSCRIPTEN_KEEPALIVE void zapovik_timer_expired(const WebTimerPeer* timer) { timer->expired(); }

namespace {

// Firefox may hold a timeout back by up to an eighth of its delay, so that it fires with
// another timer of the page's process due soon after: a 2 s wait up to 250 ms late. A wait
// armed for 7/8 of the time left ends before the due time however long it is held back;
// the timer then wakes early, and arms again for what is left, until that is so short that
// its eighth is no longer worth a wake-up.
constexpr std::chrono::milliseconds shortestPartedWait{16};

std::chrono::milliseconds armedWait(std::chrono::milliseconds timeLeft) {
  return timeLeft > shortestPartedWait ? timeLeft * 7 / 8 : timeLeft;
}

}  // namespace

WebTimerPeer::WebTimerPeer(TTimer& timer) : timer_(timer) {
  webMakeTimer(this);
}

WebTimerPeer::~WebTimerPeer() { webDestroyTimer(this); }

void WebTimerPeer::expired() const { timer_.deliverDueTick(); }

void WebTimerPeer::changed(TChange what) {
  switch (what) {
  case TChange::Timer:
    arm();
    break;
  case TChange::Bounds:
  case TChange::Visible:
  case TChange::Enabled:
  case TChange::Caption:
  case TChange::Font:
  case TChange::Alignment:
  case TChange::Range:
  case TChange::Position:
    // A timer raises no other: its enabled state and its interval are its schedule.
    break;
  }
}

void WebTimerPeer::arm() const {
  // Browsers take a timeout in whole milliseconds, cutting off the fraction: the wait comes
  // rounded up, so that the last one never ends before the due time, which would cost a
  // second timeout.
  if (const auto wait = timer_.timeToNextTick<std::chrono::milliseconds>()) {
    webStartTimer(this, static_cast<int>(armedWait(*wait).count()));
  } else {
    webStopTimer(this);
  }
}
