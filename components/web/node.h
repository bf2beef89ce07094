// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/control.h"

#include <functional>
#include <string>
#include <string_view>

enum class WebControlKind { Label, NamingLabel, Button, Range };

// A DOM node of the page, or a browser timer, made for a peer and known to the page by
// number. It goes from the page, with its listeners and any timeout it has set, when this
// goes. Its events come, with a number, to the handler given to listen().
class WebNode {
public:
  using Handler = std::function<void(int value)>;

  static WebNode window();
  static WebNode control(const WebNode& window, WebControlKind kind, std::string_view name);
  static WebNode timer();

  ~WebNode();
  WebNode(const WebNode&) = delete;
  WebNode& operator=(const WebNode&) = delete;

  void listen(Handler handler) const;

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

  void startTimer(int milliseconds) const;
  void stopTimer() const;

private:
  explicit WebNode(int id) : id_(id) {}

  int id_;
};

// The event loop: waits, with the browser going on, until quit() is called.
void waitForWebQuit();
void webQuit();
