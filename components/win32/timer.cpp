// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "timer.h"

#include "callback.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
// Lets the file build with SDK headers that do not define the flag; whether the running Windows
// accepts it shows only when a timer is created.
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x2
#endif

namespace {
constexpr const wchar_t* timerClassName = L"ZapovikTimers";

// The unit of a waitable timer's due time.
using HundredNanoseconds = std::chrono::duration<LONGLONG, std::ratio<1, 10'000'000>>;

HANDLE createWaitableTimer() {
  // High resolution where Windows offers it (10 1803 and later); the plain kind, sharpened
  // by timeBeginPeriod, elsewhere.
  HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
  // A Windows that does not know the flag refuses the call and returns null.
  if (timer == nullptr) {
    timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
  }
  if (timer == nullptr) {
    throw std::runtime_error("cannot create a timer (error " + std::to_string(GetLastError()) + ")");
  }
  return timer;
}
}  // namespace

Win32Timers::Win32Timers() {
  WNDCLASSEXW timerClass{};
  timerClass.cbSize = sizeof timerClass;
  timerClass.lpfnWndProc = windowProcedure;
  timerClass.hInstance = GetModuleHandleW(nullptr);
  timerClass.lpszClassName = timerClassName;
  class_ = RegisterClassExW(&timerClass);
  // The class has to be registered first. The last argument reaches windowProcedure with
  // WM_NCCREATE, which stores it in the window.
  window_ = CreateWindowExW(0, timerClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                            this);
  if (class_ == 0 || window_ == nullptr) {
    throw std::runtime_error("cannot create the timers' window (error " + std::to_string(GetLastError()) + ")");
  }
}

// The timer peers must be gone by now, as their destructors still use this window and list. The
// window goes before its class, which cannot be unregistered while a window of it exists.
Win32Timers::~Win32Timers() {
  DestroyWindow(window_);
  UnregisterClassW(timerClassName, GetModuleHandleW(nullptr));
}

void Win32Timers::waitForInput() {
  std::vector<HANDLE> waitables;
  // Handles are gathered afresh for each wait, in the order of timers_, so the index of the handle
  // that ended the wait is also that of its peer.
  std::transform(timers_.begin(), timers_.end(), std::back_inserter(waitables),
                 [](const Win32TimerPeer* timer) { return timer->waitable(); });
  const auto count = static_cast<DWORD>(waitables.size());
  // MWMO_INPUTAVAILABLE also ends the wait for input that was seen earlier but is still in the
  // queue.
  const DWORD woken = MsgWaitForMultipleObjectsEx(count, waitables.data(), INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  // With three timers, results 0 to 2 name a timer and 3 means a message, which is left to the
  // caller. One call fires at most one timer; another that is due stays signalled for the next
  // call.
  if (woken >= WAIT_OBJECT_0 && woken < WAIT_OBJECT_0 + count) {
    timers_[woken - WAIT_OBJECT_0]->fire();
  }
}

void Win32Timers::add(Win32TimerPeer& timer) { timers_.push_back(&timer); }

void Win32Timers::remove(Win32TimerPeer& timer) { std::erase(timers_, &timer); }

LRESULT CALLBACK Win32Timers::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return fromWin32([&]() -> LRESULT {
    if (message == WM_NCCREATE) {
      const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    } else if (message == WM_TIMER) {
      const auto* timers = reinterpret_cast<const Win32Timers*>(GetWindowLongPtrW(window, GWLP_USERDATA));
      // The id is looked up and not cast back to a pointer: KillTimer leaves a WM_TIMER already
      // queued, which may arrive after its peer has gone and then finds no match.
      const auto found = std::find_if(timers->timers_.begin(), timers->timers_.end(),
                                      [wParam](const Win32TimerPeer* timer) { return timer->id() == wParam; });
      if (found != timers->timers_.end()) {
        (*found)->fire();
      }
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  });
}

Win32TimerPeer::Win32TimerPeer(TTimer& timer, Win32Timers& timers)
    : timer_(timer), timers_(timers), waitable_(createWaitableTimer()) {
  timers_.add(*this);
}

Win32TimerPeer::~Win32TimerPeer() {
  KillTimer(timers_.window(), id());
  // Taken off the list before the handle is closed, so that no later wait is given a closed
  // handle.
  timers_.remove(*this);
  CloseHandle(waitable_);
}

void Win32TimerPeer::changed(TChange what) {
  switch (what) {
  case TChange::Timer:
    arm();
    break;
  case TChange::Bounds:
  case TChange::Visible:
  case TChange::Enabled:
  case TChange::Caption:
  case TChange::Font:
  case TChange::Alignment:
  case TChange::Range:
  case TChange::Position:
    // A timer raises no other: its enabled state and its interval are its schedule.
    break;
  }
}

// Sets both timers for the next tick, or stops both if none is to come. Arming again replaces the
// earlier due time, because the handle and the window timer's id stay the same.
void Win32TimerPeer::arm() {
  const auto wait = timer_.timeToNextTick<HundredNanoseconds>();
  if (!wait) {
    CancelWaitableTimer(waitable_);
    KillTimer(timers_.window(), id());
    return;
  }
  // A negative due time is relative; zero would mean an absolute time.
  const LARGE_INTEGER dueTime{.QuadPart = -std::max<LONGLONG>(wait->count(), 1)};
  // The period of 0 makes it go off once per arming. A wait of 16 ms is passed as -160000, and one
  // of zero as -1.
  SetWaitableTimer(waitable_, &dueTime, 0, nullptr, nullptr, FALSE);
  // Rounded up so that the window timer is not set for earlier than the tick: 16.5 ms becomes 17.
  const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(*wait).count();
  SetTimer(timers_.window(), id(), static_cast<UINT>(milliseconds), nullptr);
}
