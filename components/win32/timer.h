// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/timer.h"

#include <windows.h>

#include <vector>

class Win32TimerPeer;

// The timers of one backend, and the wait of its event loop on them and on messages at
// once, so ticks come within a millisecond or so, not at the window timer's coarse
// granularity. Each timer also arms a window timer on a message-only window, which stands
// in while a modal loop of the window system (moving the window, a menu) keeps that wait
// from happening.
class Win32Timers {
public:
  Win32Timers();
  ~Win32Timers();
  Win32Timers(const Win32Timers&) = delete;
  Win32Timers& operator=(const Win32Timers&) = delete;

  // Returns once a message is waiting, after delivering the tick of any timer that went off meanwhile.
  void waitForInput();

  void add(Win32TimerPeer& timer);
  void remove(Win32TimerPeer& timer);
  [[nodiscard]] HWND window() const { return window_; }

private:
  static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

  ATOM class_ = 0;
  HWND window_ = nullptr;
  std::vector<Win32TimerPeer*> timers_;
};

// Arms a waitable timer and the window timer for each tick's due time, so ticks never
// drift: the k-th comes at k intervals after the timer was enabled.
class Win32TimerPeer final : public TPeer {
public:
  Win32TimerPeer(TTimer& timer, Win32Timers& timers);
  ~Win32TimerPeer() override;

  void changed(TChange what) override;

  [[nodiscard]] HANDLE waitable() const { return waitable_; }
  [[nodiscard]] UINT_PTR id() const { return reinterpret_cast<UINT_PTR>(this); }
  // Either timer went off.
  void fire() { timer_.deliverDueTick(); }

private:
  void arm();

  TTimer& timer_;
  Win32Timers& timers_;
  HANDLE waitable_;
};
