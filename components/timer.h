// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "component.h"
#include "events.h"
#include "tick-schedule.h"

#include <optional>

// A periodic, non-visual timer. Backends deliver its ticks through tick() at nextTickDue().
class TTimer : public TComponent {
public:
  static constexpr std::string_view staticClassName = "TTimer";
  [[nodiscard]] std::string_view className() const override { return staticClassName; }

  [[nodiscard]] bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  [[nodiscard]] int interval() const { return interval_; }
  // Restarts the period when the timer is on, as the first tick then counts from now.
  void setInterval(int milliseconds);

  void setOnTimer(TNotifyEvent handler) { onTimer_ = std::move(handler); }

  // When the next tick falls due, or nothing while the timer is off or its interval is zero.
  [[nodiscard]] std::optional<TTickSchedule::Clock::time_point> nextTickDue() const;

  // Delivers one tick now: runs the timer handler, unless the timer is off.
  void tick();

  void assign(const TLayoutProperty& property, const THandlerLookup& handlers) override;
  void realize(TBackend& backend, TPeer* parent) override;

private:
  [[nodiscard]] bool running() const { return enabled_ && interval_ > 0; }
  void restart();

  bool enabled_ = true;
  int interval_ = 1000;
  TTickSchedule schedule_;
  TNotifyEvent onTimer_ = doNothing;
};
