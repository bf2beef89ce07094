// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "x-connection.h"

#include <chrono>

// Presses and releases the key of `keysym` through XTest, as a keyboard would, into the
// window that has the input focus. Both events leave in one flush; returns the moment
// just before they were handed to Xlib.
std::chrono::steady_clock::time_point sendPressAndRelease(const XConnection& connection, KeySym keysym);

struct KeyPressTimes {
  std::chrono::steady_clock::time_point sent;
  // When the server had answered a round trip after both: it has taken in the key events.
  std::chrono::steady_clock::time_point serverReceived;
};

// As sendPressAndRelease, then waits for the server to have taken the events in.
KeyPressTimes pressAndRelease(const XConnection& connection, KeySym keysym);
