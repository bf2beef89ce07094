// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "timer.h"

#include <chrono>

QtTimerPeer::QtTimerPeer(TTimer& timer) : timer_(timer) {
  shot_.setSingleShot(true);
  shot_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&shot_, &QTimer::timeout, [this] { timer_.deliverDueTick(); });
  arm();
}

void QtTimerPeer::changed(TChange) { arm(); }

void QtTimerPeer::arm() {
  if (const auto wait = timer_.timeToNextTick<std::chrono::milliseconds>()) {
    shot_.start(*wait);
  } else {
    shot_.stop();
  }
}
