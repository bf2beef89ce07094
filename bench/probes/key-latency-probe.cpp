// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
// Times how long a key event sent through XTest takes to reach a client: opens a small
// window of its own, gives it the focus, and measures from sending each key press to
// receiving it. This is the delivery part of the pacing probe's "Start" moment.
//
//   key-latency-probe [--presses N]
//
// Prints "key-delivery-ms MEDIAN MAX" over N presses (50 by default).
#include "key-press.h"
#include "statistics.h"
#include "x-connection.h"

#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

int pressesFrom(int argc, char** argv) {
  if (argc == 1) {
    return 50;
  }
  if (argc == 3 && std::string_view(argv[1]) == "--presses") {
    return std::stoi(argv[2]);
  }
  throw std::invalid_argument("usage: key-latency-probe [--presses N]");
}

void awaitEvent(Display* display, int type) {
  XEvent event;
  do {
    XNextEvent(display, &event);
  } while (event.type != type);
}

int run(int presses) {
  const XConnection connection;
  Display* display = connection.display();
  const Window window = XCreateSimpleWindow(display, connection.root(), 0, 0, 10, 10, 0, 0, 0);
  XSelectInput(display, window, KeyPressMask | KeyReleaseMask | StructureNotifyMask | FocusChangeMask);
  XMapWindow(display, window);
  awaitEvent(display, MapNotify);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  awaitEvent(display, FocusIn);

  std::vector<double> delivery;
  for (int i = 0; i < presses; ++i) {
    const auto sent = sendPressAndRelease(connection, XK_space);
    awaitEvent(display, KeyPress);
    delivery.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
    awaitEvent(display, KeyRelease);
  }
  XDestroyWindow(display, window);
  std::printf("key-delivery-ms %.3f %.3f\n", median(delivery), maximum(delivery));
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  try {
    return run(pressesFrom(argc, argv));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "key-latency-probe: %s\n", error.what());
    return 2;
  }
}
