// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/backend.h"

#include <windows.h>

#include <memory>
#include <vector>

class Win32TimerPeer;

class Win32Backend final : public TBackend {
public:
  Win32Backend();
  ~Win32Backend() override;

  std::unique_ptr<TPeer> createPeer(TForm& form) override;
  std::unique_ptr<TPeer> createPeer(TLabel& label, TPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TButton& button, TPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TTrackBar& trackBar, TPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TTimer& timer) override;

  // Waits for messages and for the timers' due times at once, so ticks come within a
  // millisecond or so, not at the window timer's coarse granularity.
  void run() override;
  void quit() override;

  // Timers announce themselves; their window timers go to this message-only window.
  void addTimer(Win32TimerPeer& timer);
  void removeTimer(Win32TimerPeer& timer);
  [[nodiscard]] HWND timerWindow() const { return timerWindow_; }

private:
  static LRESULT CALLBACK timerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void dispatch(MSG& message) const;

  ATOM formClass_ = 0;
  ATOM timerClass_ = 0;
  HWND timerWindow_ = nullptr;
  std::vector<Win32TimerPeer*> timers_;
};
