// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "x-connection.h"

#include <stdexcept>

namespace {
// Opens and closes the display connection, and replaces Xlib's default error handler, which ends
// the process, with one that drops the error.
int ignoreError(Display*, XErrorEvent*) { return 0; }
}  // namespace

XConnection::XConnection() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) {
    throw std::runtime_error("cannot open the X display (is DISPLAY set?)");
  }
  // The handler applies to the whole process, not just this connection.
  XSetErrorHandler(ignoreError);
}

XConnection::~XConnection() { XCloseDisplay(display_); }

Window XConnection::root() const { return DefaultRootWindow(display_); }
