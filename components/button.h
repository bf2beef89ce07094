// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "control.h"
#include "events.h"

class TButton : public TControl {
public:
  static constexpr std::string_view staticClassName = "TButton";
  [[nodiscard]] std::string_view className() const override { return staticClassName; }

  // The window's default button, which Enter presses where the platform has it do so.
  [[nodiscard]] bool isDefault() const { return default_; }

  void setOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

  // A press by the user: runs the click handler, unless the button is disabled or hidden.
  void click();

  void assign(const TLayoutProperty& property, const THandlerLookup& handlers) override;
  void realize(TBackend& backend, TFormPeer* parent) override;

private:
  bool default_ = false;
  TNotifyEvent onClick_ = doNothing;
};
