// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>

// When the ticks of a periodic timer fall due: the k-th at k intervals after the start,
// so late deliveries never push later ones back. A delivery that comes more than a whole
// interval late skips the ticks it missed rather than firing them in a burst.
class TTickSchedule {
public:
  using Clock = std::chrono::steady_clock;

  void start(Clock::time_point now, std::chrono::milliseconds interval) {
    start_ = now;
    interval_ = interval;
    delivered_ = 0;
  }

  [[nodiscard]] Clock::time_point nextDue() const { return start_ + interval_ * (delivered_ + 1); }

  void delivered(Clock::time_point now) {
    const std::int64_t elapsedPeriods = (now - start_) / interval_;
    delivered_ = elapsedPeriods > delivered_ ? elapsedPeriods : delivered_ + 1;
  }

private:
  Clock::time_point start_;
  std::chrono::milliseconds interval_{1};
  std::int64_t delivered_ = 0;
};
