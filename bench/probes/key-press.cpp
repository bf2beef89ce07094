// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "key-press.h"

#include <X11/extensions/XTest.h>

#include <stdexcept>

// Translates the keysym to a keycode, throws if the keyboard map has none, then queues a press and
// a release and flushes them without waiting for a reply. The clock is read first, so the time
// spent queuing and flushing counts towards the measured delay.
std::chrono::steady_clock::time_point sendPressAndRelease(const XConnection& connection, KeySym keysym) {
  Display* display = connection.display();
  const KeyCode code = XKeysymToKeycode(display, keysym);
  if (code == 0) {
    throw std::runtime_error("the keyboard map has no key for the requested symbol");
  }
  const auto sent = std::chrono::steady_clock::now();
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XFlush(display);
  return sent;
}

KeyPressTimes pressAndRelease(const XConnection& connection, KeySym keysym) {
  KeyPressTimes times;
  times.sent = sendPressAndRelease(connection, keysym);
  // The server answers this only after handling the earlier requests; False leaves queued events
  // for the caller to read.
  XSync(connection.display(), False);
  times.serverReceived = std::chrono::steady_clock::now();
  return times;
}
