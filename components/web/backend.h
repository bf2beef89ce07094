// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/backend.h"

#include <map>
#include <string>

// The backend of the pages: DOM elements for the peers, browser timeouts for the timers, and
// the browser's own event loop, which the program's events come in from.
class WebBackend final : public TBackend {
public:
  std::unique_ptr<TFormPeer> createPeer(TForm& form) override;
  std::unique_ptr<TPeer> createPeer(TLabel& label, TFormPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TButton& button, TFormPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TTrackBar& trackBar, TFormPeer& form) override;
  std::unique_ptr<TPeer> createPeer(TTimer& timer) override;

  // Gives the loop to the browser and returns: its events and timers call into the program
  // from then on, and once quit() is called the loop ends (page-loop.js).
  void run(std::function<void()> ended) override;
  void quit() override;
  void ended();

  // The build embeds a program's own resources; a page may hold more of its own, such as the
  // dictation a teacher saved in it (page-resources.js).
  [[nodiscard]] std::optional<std::string_view> findResource(std::string_view name) const override;

private:
  std::function<void()> ended_;
  // The page's resources read so far, kept as long as the program, as the embedded ones live.
  mutable std::map<std::string, std::string, std::less<>> pageResources_;
};
