// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "component.h"
#include "font.h"

struct TBounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const TBounds&) const = default;
};

// A component with a place on its form: bounds, visibility, enabled state and tab order.
class TControl : public TComponent {
public:
  [[nodiscard]] const TBounds& bounds() const { return bounds_; }
  void setBounds(const TBounds& bounds);

  [[nodiscard]] bool visible() const { return visible_; }
  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

  [[nodiscard]] bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  [[nodiscard]] const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

  // Position in the keyboard's tab order among its siblings; -1 when not a tab stop.
  [[nodiscard]] int tabOrder() const { return tabOrder_; }

  // The control's own font, or its form's when it uses the parent font. A new one reaches
  // the peers of this control and of each it owns that takes its font from it.
  [[nodiscard]] const TFont& font() const;
  void setFont(const TFont& font);

  void assign(const TLayoutProperty& property, const THandlerLookup& handlers) override;

protected:
  explicit TControl(bool visible = true) : visible_(visible) {}

  void setTabOrder(int tabOrder) { tabOrder_ = tabOrder; }

private:
  void fontChanged() const;

  TBounds bounds_;
  bool visible_;
  bool enabled_ = true;
  std::string caption_;
  int tabOrder_ = -1;
  TFont font_;
  bool parentFont_ = true;
};
