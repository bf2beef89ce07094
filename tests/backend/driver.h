// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/backend.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

class TButton;
class TControl;
class TForm;
class TTrackBar;

enum class TSliderKey { Left, Right, PageDown, PageUp, Home, End };

// A control's font as the platform draws its text: the character height in the layouts'
// pixels (at 96 dots per inch), and whether it is bold.
struct TShownFont {
  int pixelHeight = 0;
  bool bold = false;

  bool operator==(const TShownFont&) const = default;
};

// What one backend's test program gives the contract suite: its real backend, and the
// platform's own ways to read what a control shows and to act on it as a user would.
//
// Each case of a backend's suites makes one driver (InTheLoop, loop-fixture.h) and runs its
// body inside the backend's loop (TApplication::run on backend()); everything it realized
// with the backend is gone before the driver is.
class TBackendDriver {
public:
  TBackendDriver() = default;
  TBackendDriver(const TBackendDriver&) = delete;
  TBackendDriver& operator=(const TBackendDriver&) = delete;
  virtual ~TBackendDriver() = default;

  [[nodiscard]] virtual TBackend& backend() = 0;

  // The case's loop, and its body in it: the application runs the loop through runLoop,
  // which returns once the loop has ended, and a handler the loop runs hands the body to
  // runInLoop. A desktop's loop keeps waiting beneath a handler that waits for input, so the
  // body runs there and then. A page's loop is the browser's, which runs no event beneath a
  // handler: its driver waits in the case's own stack until the loop ends, and runs the
  // body there, where its waits for input are that stack's (web-driver.cpp).
  virtual void runLoop(std::function<void()> ended) { backend().run(std::move(ended)); }
  virtual void runInLoop(const std::function<void()>& body) { body(); }

  // As the platform shows the control once its form is realized. The control may be the
  // form itself: its caption is the window's title.
  [[nodiscard]] virtual std::string shownCaption(const TControl& control) = 0;
  [[nodiscard]] virtual bool shownVisible(const TControl& control) = 0;
  [[nodiscard]] virtual bool shownEnabled(const TControl& control) = 0;
  [[nodiscard]] virtual int shownPosition(const TTrackBar& slider) = 0;
  [[nodiscard]] virtual TShownFont shownFont(const TControl& control) = 0;

  // Input through the platform, as a user's: it reaches the component through its peer.
  // Each returns once the platform has handled the input, within a bounded wait (a driver
  // that cannot deliver it fails the case rather than hang). Input to a control that is
  // disabled or hidden goes where the platform sends it, which is not the component.
  virtual void click(const TButton& button) = 0;
  // Gives the slider the keyboard focus as a user would, then presses and releases the key.
  virtual void press(const TTrackBar& slider, TSliderKey key) = 0;
  // The window system's close of the form's window, as its title bar's close box asks it.
  virtual void closeWindow(const TForm& form) = 0;
};

// Each backend's test program defines this once.
std::unique_ptr<TBackendDriver> createBackendDriver();
