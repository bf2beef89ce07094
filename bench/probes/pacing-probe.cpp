// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
// Presses Start on a dictation window that has the keyboard focus and times, from outside
// the process, when each step becomes visible on the screen.
//
//   pacing-probe --window ID --period-ms T [--client-offset X,Y] [--dpi D]
//
// The window's client area is taken to start at its top left corner, or X,Y inside it for
// a window that draws its own frame (Wine's, without a window manager). With --dpi, the
// window shows its stored 96-dpi layout scaled to D dots per inch, as the Windows build does.
// Prints "key-round-trip-ms", "poll-gap-ms MEDIAN MAX" (time between looks),
// "look-ms MEDIAN MAX" (how long one look's screen reads take: the uncertainty of each
// time seen), "step K ERROR_MS EARLIEST_MS" for K = 0..7 (the error against K x T from
// the moment the key was sent, as seen, and as it would be had the step shown just after
// the look before), and "anomaly TEXT".
// Exits 1 when a step was missing or something unexpected changed.
#include "dictation-steps.h"
#include "key-press.h"
#include "screen-image.h"
#include "statistics.h"
#include "window-lookup.h"
#include "x-connection.h"

#include <X11/keysym.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto pollInterval = std::chrono::milliseconds(1);

// Label1 and Label2 in window/Unit1-*.layout, relative to the client area.
constexpr ScreenRect instructionInClient{16, 16, 466, 31};
constexpr ScreenRect wordInClient{16, 55, 466, 39};

struct Options {
  Window window = None;
  double periodMilliseconds = 0;
  int clientX = 0;
  int clientY = 0;
  int dpi = 96;
};

// A stored length at the window's dots per inch, rounded as Windows' MulDiv rounds.
int scaled(int length, int dpi) { return (length * dpi + 48) / 96; }

ScreenRect scaled(const ScreenRect& rect, int dpi) {
  return {scaled(rect.x, dpi), scaled(rect.y, dpi), scaled(rect.width, dpi), scaled(rect.height, dpi)};
}

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name == "--window") {
      options.window = std::stoul(argv[i + 1], nullptr, 0);
    } else if (name == "--period-ms") {
      options.periodMilliseconds = std::stod(argv[i + 1]);
    } else if (name == "--client-offset") {
      std::size_t comma = 0;
      options.clientX = std::stoi(argv[i + 1], &comma);
      if (argv[i + 1][comma] != ',') {
        throw std::invalid_argument("--client-offset takes X,Y");
      }
      options.clientY = std::stoi(argv[i + 1] + comma + 1);
    } else if (name == "--dpi") {
      options.dpi = std::stoi(argv[i + 1]);
    } else {
      throw std::invalid_argument("unknown option " + std::string(name));
    }
  }
  if (options.window == None || options.periodMilliseconds <= 0) {
    throw std::invalid_argument("usage: pacing-probe --window ID --period-ms T [--client-offset X,Y] [--dpi D]");
  }
  return options;
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

ScreenRect offset(ScreenRect inClient, const ScreenRect& client) {
  return {client.x + inClient.x, client.y + inClient.y, inClient.width, inClient.height};
}

// One screen rectangle and what it showed at the last look.
class WatchedArea {
public:
  WatchedArea(const XConnection& connection, Sight sight, ScreenRect rect)
      : sight_(sight), last_(ScreenImage::grab(connection, rect)) {}

  [[nodiscard]] Sight sight() const { return sight_; }

  bool changed(const XConnection& connection) {
    ScreenImage now = ScreenImage::grab(connection, last_.rect());
    if (now.samePixels(last_)) {
      return false;
    }
    last_ = std::move(now);
    return true;
  }

private:
  Sight sight_;
  ScreenImage last_;
};

bool windowWentAway(const XConnection& connection, Window window) {
  bool gone = false;
  while (XPending(connection.display()) > 0) {
    XEvent event;
    XNextEvent(connection.display(), &event);
    gone = gone || ((event.type == UnmapNotify && event.xunmap.window == window) ||
                    (event.type == DestroyNotify && event.xdestroywindow.window == window));
  }
  return gone;
}

int run(const Options& options) {
  const XConnection connection;
  const auto frame = windowScreenRect(connection, options.window);
  if (!frame) {
    throw std::runtime_error("no such window");
  }
  const ScreenRect client{frame->x + options.clientX, frame->y + options.clientY, frame->width - options.clientX,
                          frame->height - options.clientY};
  XSelectInput(connection.display(), options.window, StructureNotifyMask);
  std::vector<WatchedArea> areas{
      {connection, Sight::instruction, offset(scaled(instructionInClient, options.dpi), client)},
      {connection, Sight::word, offset(scaled(wordInClient, options.dpi), client)}};

  const KeyPressTimes key = pressAndRelease(connection, XK_space);
  const auto giveUp = key.sent + std::chrono::duration<double, std::milli>(options.periodMilliseconds * (lastStep + 2));
  std::vector<ObservedChange> changes;
  std::vector<double> pollGaps;
  std::vector<double> lookDurations;
  auto nextPoll = key.serverReceived;
  auto previousPoll = key.serverReceived;
  double previousSeenAt = 0;
  while (Clock::now() < giveUp) {
    nextPoll = std::max(nextPoll + pollInterval, Clock::now());
    std::this_thread::sleep_until(nextPoll);
    const auto asked = Clock::now();
    pollGaps.push_back(millisecondsBetween(previousPoll, asked));
    previousPoll = asked;
    std::vector<Sight> changedNow;
    for (auto& area : areas) {
      if (area.changed(connection)) {
        changedNow.push_back(area.sight());
      }
    }
    // The server read the pixels somewhere between the first request and the last answer.
    const auto answered = Clock::now();
    lookDurations.push_back(millisecondsBetween(asked, answered));
    const double seenAt = millisecondsBetween(key.sent, asked + (answered - asked) / 2);
    // An unmap the server did before those reads is queued ahead of their answers, so it
    // is found here, and the areas it blanked are not word changes.
    if (windowWentAway(connection, options.window)) {
      changes.push_back({Sight::windowGone, seenAt, previousSeenAt});
      break;
    }
    for (const Sight sight : changedNow) {
      changes.push_back({sight, seenAt, previousSeenAt});
    }
    previousSeenAt = seenAt;
  }

  std::printf("key-round-trip-ms %.3f\n", millisecondsBetween(key.sent, key.serverReceived));
  std::printf("poll-gap-ms %.3f %.3f\n", median(pollGaps), maximum(pollGaps));
  std::printf("look-ms %.3f %.3f\n", median(lookDurations), maximum(lookDurations));
  const DictationSteps steps = assignSteps(changes, options.periodMilliseconds);
  for (const auto& [step, change] : steps.shownAt) {
    const double due = step * options.periodMilliseconds;
    std::printf("step %d %.3f %.3f\n", step, change.millisecondsAfterStart - due, change.notBeforeMilliseconds - due);
  }
  for (const auto& anomaly : steps.anomalies) {
    std::printf("anomaly %s\n", anomaly.c_str());
  }
  return steps.anomalies.empty() ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  try {
    return run(parseOptions(argc, argv));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pacing-probe: %s\n", error.what());
    return 2;
  }
}
