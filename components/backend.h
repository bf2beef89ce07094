// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "peer.h"

#include <memory>
#include <string_view>

class TButton;
class TForm;
class TLabel;
class TTimer;
class TTrackBar;

// A native toolkit: makes the peers of components and runs the event loop.
class TBackend {
public:
  TBackend() = default;
  TBackend(const TBackend&) = delete;
  TBackend& operator=(const TBackend&) = delete;
  virtual ~TBackend() = default;

  virtual std::unique_ptr<TPeer> createPeer(TForm& form) = 0;
  virtual std::unique_ptr<TPeer> createPeer(TLabel& label, TPeer& form) = 0;
  virtual std::unique_ptr<TPeer> createPeer(TButton& button, TPeer& form) = 0;
  virtual std::unique_ptr<TPeer> createPeer(TTrackBar& trackBar, TPeer& form) = 0;
  virtual std::unique_ptr<TPeer> createPeer(TTimer& timer) = 0;

  // Handles events until quit() is called.
  virtual void run() = 0;
  virtual void quit() = 0;
};

// Each backend defines this once; the build picks the backend. Throws when the toolkit
// cannot start, for example without a display.
std::unique_ptr<TBackend> createPlatformBackend(std::string_view programName);

// Each backend defines this once: shows the start-up error's line where its user looks
// rather than at stderr, or does nothing where stderr is that place.
void showStartupError(std::string_view programName, std::string_view line);
