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

void WebTimerPeer::arm() {
  // Browsers take a timeout in whole milliseconds, cutting off the fraction: the wait comes
  // rounded up, so it never ends before the due time, which would cost a second timeout.
  if (const auto wait = timer_.timeToNextTick<std::chrono::milliseconds>()) {
    webStartTimer(id_, static_cast<int>(wait->count()));
  } else {
    webStopTimer(id_);
  }
}
