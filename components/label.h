// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "control.h"

#include <memory>

enum class TAlignment { LeftJustify, Center, RightJustify };

// Static text at the top of its box, on its form's background.
class TLabel : public TControl {
public:
  static constexpr std::string_view staticClassName = "TLabel";
  [[nodiscard]] std::string_view className() const override { return staticClassName; }

  TLabel();
  ~TLabel() override;

  [[nodiscard]] TAlignment alignment() const { return alignment_; }
  void setAlignment(TAlignment alignment);

  // The control this label names, for screen readers and keyboard focus.
  [[nodiscard]] TControl* focusControl() const { return focusControl_; }

  void assign(const TLayoutProperty& property, const THandlerLookup& handlers) override;
  void resolveReferences(const std::function<TComponent*(std::string_view)>& findSibling) override;
  void realize(TBackend& backend, TFormPeer* parent) override;

private:
  TAlignment alignment_ = TAlignment::LeftJustify;
  // Kept from the layout until every component it may name exists.
  std::unique_ptr<const TLayoutProperty> focusControlReference_;
  TControl* focusControl_ = nullptr;
};
