// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "timer.h"

#include <chrono>

QtTimerPeer::QtTimerPeer(TTimer& timer) : timer_(timer) {
  shot_.setSingleShot(true);
  shot_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&shot_, &QTimer::timeout, [this] { fire(); });
  arm();
}

void QtTimerPeer::changed(TChange) { arm(); }

void QtTimerPeer::arm() {
  const auto due = timer_.nextTickDue();
  if (!due) {
    shot_.stop();
    return;
  }
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - TTickSchedule::Clock::now());
  shot_.start(std::max(wait, std::chrono::milliseconds(0)));
}

void QtTimerPeer::fire() {
  const auto due = timer_.nextTickDue();
  if (due && TTickSchedule::Clock::now() >= *due) {
    timer_.tick();
  }
  arm();
}
