// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/timer.h"

#include <windows.h>

class Win32Backend;

// Arms a waitable timer, and a window timer as a fallback, for each tick's due time, so
// ticks never drift: the k-th comes at k intervals after the timer was enabled.
class Win32TimerPeer final : public TPeer {
public:
  Win32TimerPeer(TTimer& timer, Win32Backend& backend);
  ~Win32TimerPeer() override;
  Win32TimerPeer(const Win32TimerPeer&) = delete;
  Win32TimerPeer& operator=(const Win32TimerPeer&) = delete;

  void changed(TChange what) override;

  [[nodiscard]] HANDLE waitable() const { return waitable_; }
  // Either timer went off: delivers the tick if it is due, then arms for the next.
  void fire();

private:
  void arm();
  [[nodiscard]] UINT_PTR id() const { return reinterpret_cast<UINT_PTR>(this); }

  TTimer& timer_;
  Win32Backend& backend_;
  HANDLE waitable_;
};
