// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "timer.h"

#include <algorithm>
#include <chrono>

WebTimerPeer::WebTimerPeer(TTimer& timer) : timer_(timer), node_(WebNode::timer()) {
  node_.listen([this](int) { fire(); });
  arm();
}

void WebTimerPeer::changed(TChange) { arm(); }

void WebTimerPeer::arm() {
  const auto due = timer_.nextTickDue();
  if (!due) {
    node_.stopTimer();
    return;
  }
  // Browsers take a timeout in whole milliseconds, cutting off the fraction: rounded up, it
  // never comes before the due time, which would cost a second, clamped, timeout.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - TTickSchedule::Clock::now());
  node_.startTimer(static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0)));
}

void WebTimerPeer::fire() {
  const auto due = timer_.nextTickDue();
  if (due && TTickSchedule::Clock::now() >= *due) {
    timer_.tick();
  }
  arm();
}
