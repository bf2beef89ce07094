// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "window-system.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::vector<std::string> splitPlatforms(const std::string& list) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(';', start), list.size());
    // A platform may carry options after a colon ("xcb:...").
    std::string name = list.substr(start, end - start);
    name = name.substr(0, name.find(':'));
    if (!name.empty()) {
      names.push_back(name);
    }
    start = end + 1;
  }
  return names;
}

bool isSet(const char* name) { return std::getenv(name) != nullptr; }

// The platforms Qt tries, in its order: QT_QPA_PLATFORM; or else wayland when the session
// or WAYLAND_DISPLAY says so, xcb when DISPLAY is set, and xcb, its default, in any case.
std::vector<std::string> platformsQtTries() {
  const std::string chosen = environment("QT_QPA_PLATFORM");
  if (!chosen.empty()) {
    return splitPlatforms(chosen);
  }
  std::vector<std::string> platforms;
  if (isSet("WAYLAND_DISPLAY") || environment("XDG_SESSION_TYPE") == "wayland") {
    platforms.emplace_back("wayland");
  }
  platforms.emplace_back("xcb");
  return platforms;
}

bool isX11(const std::string& platform) { return platform == "xcb"; }
bool isWayland(const std::string& platform) { return platform.starts_with("wayland"); }

// Each check connects as a client would and hangs up at once; it returns what is wrong, or
// nothing when the display answers.
std::string x11Problem() {
  const std::string display = environment("DISPLAY");
  if (display.empty()) {
    return "DISPLAY is not set";
  }
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  return failed ? "the X display " + display + " (DISPLAY) cannot be reached" : "";
}

std::string waylandProblem() {
  // A socket handed over by the compositor is Qt's to use, not ours to test.
  if (!environment("WAYLAND_SOCKET").empty()) {
    return "";
  }
  std::string name = environment("WAYLAND_DISPLAY");
  const std::string source = name.empty() ? "WAYLAND_DISPLAY is not set" : "WAYLAND_DISPLAY";
  if (name.empty()) {
    name = "wayland-0";
  }
  std::string path = name;
  if (!name.starts_with('/')) {
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) {
      return "the Wayland display " + name + " cannot be found (XDG_RUNTIME_DIR is not set)";
    }
    path = runtime + "/" + name;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) {
    return "the Wayland display " + path + " (" + source + ") has too long a name";
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool reached = socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  if (socket >= 0) {
    ::close(socket);
  }
  return reached ? "" : "the Wayland display " + path + " (" + source + ") cannot be reached";
}

}  // namespace

void requireReachableWindowSystem(std::string_view programName) {
  const std::vector<std::string> platforms = platformsQtTries();
  std::string problems;
  bool triedX11 = false;
  for (const std::string& platform : platforms) {
    std::string problem;
    if (isX11(platform)) {
      problem = x11Problem();
      triedX11 = true;
    } else if (isWayland(platform)) {
      problem = waylandProblem();
    } else {
      return;  // A platform of another kind (offscreen, vnc, a framebuffer) is Qt's to judge.
    }
    if (problem.empty()) {
      return;
    }
    problems += (problems.empty() ? "" : ", and ") + problem;
  }
  if (problems.empty()) {
    return;
  }
  std::string advice = "start it from a desktop session, or point DISPLAY or WAYLAND_DISPLAY at a running one";
  if (triedX11) {
    advice += "; without a desktop, run: xvfb-run -a " + std::string(programName);
  }
  throw std::runtime_error("no display to show the window on: " + problems + "; " + advice);
}
