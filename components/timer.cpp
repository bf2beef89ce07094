// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "timer.h"

#include "backend.h"
#include "handler-lookup.h"
#include "layout/property.h"

#include <climits>

// Each change to the enabled state or interval restarts the schedule and notifies the peer, which
// arms for the next tick and calls deliverDueTick() when its wait ends.
void TTimer::setEnabled(bool enabled) {
  if (enabled != enabled_) {
    enabled_ = enabled;
    restart();
  }
}

void TTimer::setInterval(int milliseconds) {
  if (milliseconds != interval_) {
    interval_ = milliseconds;
    restart();
  }
}

void TTimer::restart() {
  if (running()) {
    schedule_.start(TTickSchedule::Clock::now(), std::chrono::milliseconds(interval_));
  }
  // Sent when the timer stops too, so that the peer disarms.
  notify(TChange::Timer);
}

void TTimer::deliverDueTick() {
  if (running() && TTickSchedule::Clock::now() >= schedule_.nextDue()) {
    tick();
  }
  // Sent even when no tick was due, since a single shot that woke early must be armed again.
  notify(TChange::Timer);
}

void TTimer::tick() {
  if (!running()) {
    return;
  }
  // Recorded before the handler runs, so a restart made inside the handler keeps its fresh
  // schedule.
  schedule_.delivered(TTickSchedule::Clock::now());
  onTimer_(*this);
}

void TTimer::assign(const TLayoutProperty& property, const THandlerLookup& handlers) {
  const std::string& name = property.name();
  if (name == "Enabled") {
    setEnabled(property.asBoolean());
  } else if (name == "Interval") {
    setInterval(property.asInteger(0, INT_MAX));
  } else if (name == "OnTimer") {
    setOnTimer(handlers.handlerFor(property));
  } else {
    TComponent::assign(property, handlers);
  }
}

void TTimer::realize(TBackend& backend, TFormPeer*) {
  attachPeer(backend.createPeer(*this));
}
