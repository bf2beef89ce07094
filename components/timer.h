// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "component.h"
#include "events.h"
#include "tick-schedule.h"

#include <algorithm>
#include <chrono>
#include <optional>

// A periodic, non-visual timer. It keeps its own schedule; a backend's peer only arms the
// platform's timer for timeToNextTick() and calls deliverDueTick() when it goes off, and
// arms again on each change the timer notifies.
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

  // The wait until the next tick falls due, in whole units of D rounded up, so that a
  // platform timer armed for it never goes off early; zero once it is due. Nothing while the
  // timer is off or its interval is zero.
  template <class D>
  [[nodiscard]] std::optional<D> timeToNextTick() const {
    if (!running()) {
      return std::nullopt;
    }
    return std::max(std::chrono::ceil<D>(schedule_.nextDue() - TTickSchedule::Clock::now()), D::zero());
  }

  // The platform's timer went off: delivers the tick if it is due, as a platform may wake
  // early, and then notifies, so that the peer arms for the next one.
  void deliverDueTick();

  // Delivers one tick now: runs the timer handler, unless the timer is off.
  void tick();

  void assign(const TLayoutProperty& property, const THandlerLookup& handlers) override;
  void realize(TBackend& backend, TFormPeer* parent) override;

private:
  [[nodiscard]] bool running() const { return enabled_ && interval_ > 0; }
  void restart();

  bool enabled_ = true;
  int interval_ = 1000;
  TTickSchedule schedule_;
  TNotifyEvent onTimer_ = doNothing;
};
