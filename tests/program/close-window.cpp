// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
// Asks a top-level window, found by its title, to close, the way a window manager does:
// with the WM_DELETE_WINDOW message of the window system, not by killing its client.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Searches the top of the window tree for windows with a given title and sends each one a request
// to close. main opens the display, collect walks down from the root window and compares what
// titleOf reads, and main then sends one client message per match. The exit status is 0 when a
// request was sent, 1 when no title matched, and 2 for wrong usage or no display.
std::string titleOf(Display* display, Window window) {
  const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  // The UTF-8 title comes first and the older WM_NAME serves as the fallback, also when the first
  // is present but empty.
  for (const auto& [property, type] : {std::pair{netWmName, utf8}, std::pair{XA_WM_NAME, XA_STRING}}) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so up to 4096 bytes of title are read. A missing property
    // also returns Success, but with no data.
    if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &actualType, &format, &count,
                           &remaining, &data) == Success &&
        data != nullptr) {
      std::string title(reinterpret_cast<char*>(data), count);
      XFree(data);
      if (!title.empty()) {
        return title;
      }
    }
  }
  return {};
}

void collect(Display* display, Window window, const std::string& title, int depth, std::vector<Window>& found) {
  if (titleOf(display, window) == title) {
    found.push_back(window);
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  // Testing the depth first means no child list is requested at the last level, so there is none
  // to free.
  if (depth == 0 || XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
    return;
  }
  for (unsigned int i = 0; i < count; ++i) {
    collect(display, children[i], title, depth - 1, found);
  }
  XFree(children);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s TITLE\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 2;
  }
  std::vector<Window> windows;
  // Depth 2 covers the root, its children and their children, which reaches a client window that a
  // window manager has put inside a frame.
  collect(display, DefaultRootWindow(display), argv[1], 2, windows);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  for (const Window window : windows) {
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
  }
  // Closing also flushes the requests still queued in Xlib; without it the messages might never
  // leave this process.
  XCloseDisplay(display);
  if (windows.empty()) {
    std::fprintf(stderr, "%s: no window titled %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
