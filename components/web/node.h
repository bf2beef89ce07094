// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/control.h"
#include "page-objects.h"

#include <string>
#include <string_view>

enum class WebControlKind { Label, NamingLabel, Button, Range };

// A DOM node of the page, made for a peer: a window or a control in one. It goes from the
// page, with its listeners, when this goes.
class WebNode {
public:
  static WebNode window();
  static WebNode control(const WebNode& window, WebControlKind kind, std::string_view name);

  ~WebNode();
  WebNode(const WebNode&) = delete;
  WebNode& operator=(const WebNode&) = delete;

  void listen(WebEventHandler handler) const;

  void setText(const std::string& text) const;
  void setBounds(const TBounds& bounds) const;
  void setVisible(bool visible) const;
  void setEnabled(bool enabled) const;
  void setFont(const TFont& font) const;
  void setAlignment(std::string_view alignment) const;
  void setRange(int min, int max, int position, int lineSize, int pageSize) const;
  // Makes this label the name of the control, for screen readers, and a click on it focuses the control.
  void nameControl(const WebNode& control) const;
  void moveToEnd() const;
  void focus() const;

private:
  explicit WebNode(int id) : id_(id) {}

  int id_;
};
