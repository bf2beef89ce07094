// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/backend.h"
#include "timer.h"

#include <windows.h>

#include <memory>

// Makes the Win32 peer for each kind of component and runs the message loop, which ends when quit
// posts WM_QUIT or a window procedure has kept an exception.
class Win32Backend final : public TBackend {
public:
  Win32Backend();
  ~Win32Backend() override;

  std::unique_ptr<TPeer> createPeer(TForm& form) override;
  std::unique_ptr<TPeer> createPeer(TLabel& label, TPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TButton& button, TPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TTrackBar& trackBar, TPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TTimer& timer) override;

  void run() override;
  void quit() override;

  // The program file's own resources.
  [[nodiscard]] std::optional<std::string_view> findResource(std::string_view name) const override;

private:
  void dispatch(MSG& message) const;

  // Tells the program's own forms from other root windows in dispatch; only theirs get dialog
  // keys.
  ATOM formClass_ = 0;
  Win32Timers timers_;
};
