// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "peer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class TButton;
class TForm;
class TLabel;
class TTimer;
class TTrackBar;

// A native toolkit: makes the peers of components, runs the event loop, and finds the
// resources that the program file carries where the platform keeps them.
class TBackend {
public:
  TBackend() = default;
  TBackend(const TBackend&) = delete;
  TBackend& operator=(const TBackend&) = delete;
  virtual ~TBackend() = default;

  virtual std::unique_ptr<TFormPeer> createPeer(TForm& form) = 0;
  virtual std::unique_ptr<TPeer> createPeer(TLabel& label, TFormPeer& form) = 0;
  virtual std::unique_ptr<TPeer> createPeer(TButton& button, TFormPeer& form) = 0;
  virtual std::unique_ptr<TPeer> createPeer(TTrackBar& trackBar, TFormPeer& form) = 0;
  virtual std::unique_ptr<TPeer> createPeer(TTimer& timer) = 0;

  // Runs the event loop until quit() is called, and then calls `ended` once, from the loop,
  // when the handler that quit has returned; `ended` may free the backend. Where the program
  // owns its loop (a desktop's), run() returns after that. Where the platform owns it (a
  // page's), run() gives the loop to the platform and returns at once: the events, and the
  // end, come later.
  virtual void run(std::function<void()> ended) = 0;
  virtual void quit() = 0;

  // The named resource, such as a form's stored layout; it lives as long as the program.
  [[nodiscard]] virtual std::optional<std::string_view> findResource(std::string_view name) const = 0;
};

// Each backend defines these once; the build picks the backend, and the program calls them.
//
// Throws when the toolkit cannot start, for example without a display.
std::unique_ptr<TBackend> createPlatformBackend(std::string_view programName);
// Says in one line why the program cannot start, where its user will see it: on stderr
// (printStartupError, startup-error.h), and where the platform has a place of its own for it.
// It needs no backend, as the backend may be what could not start.
void reportStartupError(std::string_view programName, std::string_view reason);
