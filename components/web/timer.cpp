// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "timer.h"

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
  const std::chrono::duration<double, std::milli> wait = *due - TTickSchedule::Clock::now();
  node_.startTimer(std::max(wait.count(), 0.0));
}

// A timeout may come a little before the due time by the program's clock: it then waits again.
void WebTimerPeer::fire() {
  const auto due = timer_.nextTickDue();
  if (due && TTickSchedule::Clock::now() >= *due) {
    timer_.tick();
  }
  arm();
}
