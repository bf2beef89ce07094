// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
// Launches a program and times, from outside it, how long it takes until its window is on
// the screen and painted; then, after an idle second, reads its resident memory, and ends it.
//
//   startup-probe [--idle-ms 1000] -- PROGRAM [ARGS...]
//
// Prints "mapped-ms", "painted-ms" (both from just before fork), "cpu-ms" (processor time
// the program had used when it was seen painted), "VmRSS-kB", "RssAnon-kB", "RssFile-kB"
// and "RssShmem-kB".
#include "process-cpu-time.h"
#include "process-memory.h"
#include "screen-image.h"
#include "window-lookup.h"
#include "x-connection.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto pollInterval = std::chrono::milliseconds(1);
constexpr auto giveUpAfter = std::chrono::seconds(30);
// A window counts as painted once most of it shows something else than the screen did
// before the launch; Qt maps its windows without a background, so nothing but the
// program's own drawing changes those pixels.
constexpr double paintedShare = 0.5;

struct Options {
  std::chrono::milliseconds idle{1000};
  char** program = nullptr;
};

Options parseOptions(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc && std::string_view(argv[i]) != "--"; i += 2) {
    if (std::string_view(argv[i]) == "--idle-ms" && i + 1 < argc) {
      options.idle = std::chrono::milliseconds(std::stol(argv[i + 1]));
    } else {
      throw std::invalid_argument("unknown option " + std::string(argv[i]));
    }
  }
  if (i + 1 >= argc) {
    throw std::invalid_argument("usage: startup-probe [--idle-ms N] -- PROGRAM [ARGS...]");
  }
  options.program = argv + i + 1;
  return options;
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

pid_t launch(char** program) {
  const pid_t pid = fork();
  if (pid < 0) {
    throw std::runtime_error("fork failed");
  }
  if (pid == 0) {
    // The probe's standard output carries its figures; the program's goes with its errors.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execvp(program[0], program);
    std::perror(program[0]);
    _exit(127);
  }
  return pid;
}

void giveUpPast(Clock::time_point deadline, const char* what) {
  if (Clock::now() > deadline) {
    throw std::runtime_error(std::string("gave up waiting for ") + what);
  }
}

Window awaitMappedWindow(const XConnection& connection, pid_t pid, Clock::time_point deadline) {
  while (true) {
    while (XPending(connection.display()) > 0) {
      XEvent event;
      XNextEvent(connection.display(), &event);
      if (event.type == MapNotify && windowOwnerPid(connection, event.xmap.window) == pid) {
        return event.xmap.window;
      }
    }
    giveUpPast(deadline, "the window to be mapped");
    std::this_thread::sleep_for(pollInterval);
  }
}

void awaitPainted(const XConnection& connection, Window window, const ScreenImage& before, Clock::time_point deadline) {
  const auto rect = windowScreenRect(connection, window);
  if (!rect) {
    throw std::runtime_error("the window went away before it was painted");
  }
  while (ScreenImage::grab(connection, *rect).changedShare(before) < paintedShare) {
    giveUpPast(deadline, "the window to be painted");
    std::this_thread::sleep_for(pollInterval);
  }
}

void end(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

int run(const Options& options) {
  const XConnection connection;
  XWindowAttributes screen{};
  XGetWindowAttributes(connection.display(), connection.root(), &screen);
  const ScreenImage before = ScreenImage::grab(connection, {0, 0, screen.width, screen.height});
  XSelectInput(connection.display(), connection.root(), SubstructureNotifyMask);
  XSync(connection.display(), False);

  const auto launched = Clock::now();
  const pid_t pid = launch(options.program);
  try {
    const auto deadline = launched + giveUpAfter;
    const Window window = awaitMappedWindow(connection, pid, deadline);
    const auto mapped = Clock::now();
    awaitPainted(connection, window, before, deadline);
    const auto painted = Clock::now();
    const auto cpuUntilPainted = processCpuTime(pid);
    std::this_thread::sleep_for(options.idle);
    const auto memory = processMemoryKilobytes(pid);
    end(pid);
    std::printf("mapped-ms %.3f\n", millisecondsBetween(launched, mapped));
    std::printf("painted-ms %.3f\n", millisecondsBetween(launched, painted));
    std::printf("cpu-ms %.3f\n", std::chrono::duration<double, std::milli>(cpuUntilPainted).count());
    for (const char* name : {"VmRSS", "RssAnon", "RssFile", "RssShmem"}) {
      const auto entry = memory.find(name);
      std::printf("%s-kB %ld\n", name, entry == memory.end() ? -1L : entry->second);
    }
  } catch (...) {
    end(pid);
    throw;
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  try {
    return run(parseOptions(argc, argv));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup-probe: %s\n", error.what());
    return 2;
  }
}
