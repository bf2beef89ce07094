// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "window-lookup.h"

#include <X11/Xatom.h>

// Asks the X server who owns a window and where it is on the screen; both lookups give an empty
// result when the server has no usable answer.
std::optional<pid_t> windowOwnerPid(const XConnection& connection, Window window) {
  Display* display = connection.display();
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                                        &remaining, &data);
  std::optional<pid_t> pid;
  // Xlib also returns Success for a property that does not exist, with format 0 and no items, so
  // the status alone is not enough.
  if (status == Success && data != nullptr && format == 32 && count == 1) {
    // Xlib delivers format 32 items as longs, even where a long has 64 bits.
    pid = static_cast<pid_t>(*reinterpret_cast<const unsigned long*>(data));
  }
  if (data != nullptr) {
    XFree(data);
  }
  return pid;
}

std::optional<ScreenRect> windowScreenRect(const XConnection& connection, Window window) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(connection.display(), window, &attributes) == 0) {
    return std::nullopt;
  }
  int x = 0;
  int y = 0;
  Window child = None;
  // Translating the window's own origin gives root coordinates; attributes.x and attributes.y are
  // relative to the parent, which may be a window manager's frame.
  if (XTranslateCoordinates(connection.display(), window, connection.root(), 0, 0, &x, &y, &child) == 0) {
    return std::nullopt;
  }
  return ScreenRect{x, y, attributes.width, attributes.height};
}
