// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "trackbar.h"

#include "backend.h"
#include "handler-lookup.h"
#include "layout/property.h"

#include <algorithm>
#include <climits>

// Keeps the range and position consistent: moving one limit past the other drags that one along,
// then the position is clamped. From 0..10 at 0, setMin(20) gives 20..20 at 20.
void TTrackBar::setMin(int min) {
  min_ = min;
  max_ = std::max(max_, min_);
  // The peer hears of the range while position_ may still lie outside it; setPosition() then
  // clamps it and notifies again.
  notify(TChange::Range);
  setPosition(position_);
}

void TTrackBar::setMax(int max) {
  max_ = max;
  min_ = std::min(min_, max_);
  notify(TChange::Range);
  setPosition(position_);
}

void TTrackBar::setPosition(int position) {
  const int clamped = std::clamp(position, min_, max_);
  // An unchanged position raises no event.
  if (clamped == position_) {
    return;
  }
  position_ = clamped;
  notify(TChange::Position);
  // While loading, the peer is still told but the handler stays silent.
  if (!loading()) {
    onChange_(*this);
  }
}

void TTrackBar::assign(const TLayoutProperty& property, const THandlerLookup& handlers) {
  const std::string& name = property.name();
  if (name == "Min") {
    setMin(property.asInteger(INT16_MIN, INT16_MAX));
  } else if (name == "Max") {
    setMax(property.asInteger(INT16_MIN, INT16_MAX));
  } else if (name == "Position") {
    setPosition(property.asInteger(INT16_MIN, INT16_MAX));
  } else if (name == "OnChange") {
    setOnChange(handlers.handlerFor(property));
  } else {
    TControl::assign(property, handlers);
  }
}

void TTrackBar::realize(TBackend& backend, TFormPeer* parent) {
  // The parent is dereferenced, so it must not be null.
  attachPeer(backend.createPeer(*this, *parent));
}
