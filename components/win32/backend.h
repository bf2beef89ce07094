// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/backend.h"
#include "timer.h"

#include <windows.h>

#include <memory>

class Win32Backend final : public TBackend {
public:
  Win32Backend();
  ~Win32Backend() override;

  std::unique_ptr<TFormPeer> createPeer(TForm& form) override;
  std::unique_ptr<TPeer> createPeer(TLabel& label, TFormPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TButton& button, TFormPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TTrackBar& trackBar, TFormPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TTimer& timer) override;

  // Blocks until the quit message, then calls ended; an exception kept from a window procedure is
  // thrown from here instead, and ended is not called.
  void run(std::function<void()> ended) override;
  void quit() override;

  // The program file's own resources.
  [[nodiscard]] std::optional<std::string_view> findResource(std::string_view name) const override;

private:
  void handleEventsUntilQuit();
  void dispatch(MSG& message) const;

  // Lets dispatch() tell the program's forms from other top-level windows: only theirs get dialog
  // key handling.
  ATOM formClass_ = 0;
  Win32Timers timers_;
};
