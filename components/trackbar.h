// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "control.h"
#include "events.h"

// A horizontal slider over whole numbers from min to max, ticks below at every position.
class TTrackBar : public TControl {
public:
  static constexpr std::string_view staticClassName = "TTrackBar";
  [[nodiscard]] std::string_view className() const override { return staticClassName; }

  static constexpr int lineSize = 1;
  static constexpr int pageSize = 2;
  static constexpr int frequency = 1;

  [[nodiscard]] int min() const { return min_; }
  [[nodiscard]] int max() const { return max_; }
  [[nodiscard]] int position() const { return position_; }

  // Each keeps min <= position <= max; a position that moves raises the change event.
  void setMin(int min);
  void setMax(int max);
  void setPosition(int position);

  void setOnChange(TNotifyEvent handler) { onChange_ = std::move(handler); }

  void assign(const TLayoutProperty& property, const THandlerLookup& handlers) override;
  void realize(TBackend& backend, TFormPeer* parent) override;

private:
  int min_ = 0;
  int max_ = 10;
  int position_ = 0;
  TNotifyEvent onChange_ = doNothing;
};
