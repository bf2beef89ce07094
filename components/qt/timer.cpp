// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "timer.h"

#include <chrono>

QtTimerPeer::QtTimerPeer(TTimer& timer) : timer_(timer) {
  shot_.setSingleShot(true);
  shot_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&shot_, &QTimer::timeout, [this] { timer_.deliverDueTick(); });
}

void QtTimerPeer::changed(TChange what) {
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

void QtTimerPeer::arm() {
  if (const auto wait = timer_.timeToNextTick<std::chrono::milliseconds>()) {
    shot_.start(*wait);
  } else {
    shot_.stop();
  }
}
