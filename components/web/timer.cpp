// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "timer.h"

#include "page-objects.h"

#include <emscripten.h>

#include <chrono>

EM_JS(int, webCreateTimer, (), { return ZapovikWeb.createTimer(); });
EM_JS(void, webStartTimer, (int id, int milliseconds), { ZapovikWeb.startTimer(id, milliseconds); });
EM_JS(void, webStopTimer, (int id), { ZapovikWeb.stopTimer(id); });

WebTimerPeer::WebTimerPeer(TTimer& timer) : timer_(timer), id_(webCreateTimer()) {
  listenToPageObject(id_, [this](int) { timer_.deliverDueTick(); });
  arm();
}

WebTimerPeer::~WebTimerPeer() { destroyPageObject(id_); }

void WebTimerPeer::changed(TChange) { arm(); }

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

} // namespace

void WebTimerPeer::arm() {
  // Browsers take a timeout in whole milliseconds, cutting off the fraction: the wait comes
  // rounded up, so that the last one never ends before the due time, which would cost a
  // second timeout.
  if (const auto wait = timer_.timeToNextTick<std::chrono::milliseconds>()) {
    webStartTimer(id_, static_cast<int>(armedWait(*wait).count()));
  } else {
    webStopTimer(id_);
  }
}
