// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "timer.h"

#include "backend.h"

#include <chrono>
#include <stdexcept>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x2
#endif

namespace {
HANDLE createWaitableTimer() {
  // High resolution where Windows offers it (10 1803 and later); the plain kind, sharpened
  // by timeBeginPeriod, elsewhere.
  HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
  if (timer == nullptr) {
    timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
  }
  if (timer == nullptr) {
    throw std::runtime_error("cannot create a timer (error " + std::to_string(GetLastError()) + ")");
  }
  return timer;
}
}  // namespace

Win32TimerPeer::Win32TimerPeer(TTimer& timer, Win32Backend& backend)
    : timer_(timer), backend_(backend), waitable_(createWaitableTimer()) {
  backend_.addTimer(*this);
  arm();
}

Win32TimerPeer::~Win32TimerPeer() {
  KillTimer(backend_.timerWindow(), id());
  backend_.removeTimer(*this);
  CloseHandle(waitable_);
}

void Win32TimerPeer::changed(TChange) { arm(); }

void Win32TimerPeer::arm() {
  const auto due = timer_.nextTickDue();
  if (!due) {
    CancelWaitableTimer(waitable_);
    KillTimer(backend_.timerWindow(), id());
    return;
  }
  const auto wait = std::max(*due - TTickSchedule::Clock::now(), TTickSchedule::Clock::duration::zero());
  // A negative due time is relative, in units of 100 ns; zero would mean an absolute time.
  const auto units = std::chrono::ceil<std::chrono::duration<LONGLONG, std::ratio<1, 10'000'000>>>(wait).count();
  const LARGE_INTEGER dueTime{.QuadPart = -std::max<LONGLONG>(units, 1)};
  SetWaitableTimer(waitable_, &dueTime, 0, nullptr, nullptr, FALSE);
  const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
  SetTimer(backend_.timerWindow(), id(), static_cast<UINT>(milliseconds), nullptr);
}

void Win32TimerPeer::fire() {
  const auto due = timer_.nextTickDue();
  if (due && TTickSchedule::Clock::now() >= *due) {
    timer_.tick();
  }
  arm();
}
