// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <X11/Xlib.h>

// One connection to the X display named by DISPLAY. The windows the probes watch belong
// to other processes and may vanish at any moment, so X errors are counted, not fatal.
class XConnection {
public:
  XConnection();
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  [[nodiscard]] Display* display() const { return display_; }
  [[nodiscard]] Window root() const;

private:
  Display* display_;
};
