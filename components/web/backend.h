// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/backend.h"

// The backend of the pages: DOM elements for the peers, browser timeouts for the timers, and
// the page's own event loop.
class WebBackend final : public TBackend {
public:
  std::unique_ptr<TPeer> createPeer(TForm& form) override;
  std::unique_ptr<TPeer> createPeer(TLabel& label, TPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TButton& button, TPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TTrackBar& trackBar, TPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TTimer& timer) override;

  // Waits, with Asyncify, while the browser runs the page: its events and timers call into
  // the program meanwhile, and the wait ends once quit() is called.
  void run() override;
  void quit() override;

  // A page's program file has no place for them: the build embeds them.
  [[nodiscard]] std::optional<std::string_view> findResource(std::string_view name) const override;
};
