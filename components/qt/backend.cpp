// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "backend.h"

#include "button.h"
#include "fonts.h"
#include "form.h"
#include "label.h"
#include "timer.h"
#include "trackbar.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace {
bool hasEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Qt aborts the process when it finds no display; say so plainly instead.
void requireDisplay(std::string_view programName) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const bool windowSystemChosen = platform != nullptr && *platform != '\0' && !std::string_view(platform).starts_with("xcb");
  if (!windowSystemChosen && !hasEnvironment("DISPLAY") && !hasEnvironment("WAYLAND_DISPLAY")) {
    throw std::runtime_error("no display to show the window on (DISPLAY is not set); without a desktop, run: xvfb-run -a " +
                             std::string(programName));
  }
}

QtFormPeer& formPeer(TPeer& form) { return static_cast<QtFormPeer&>(form); }
}  // namespace

QtBackend::QtBackend(std::string_view programName) : programName_(programName) {
  requireDisplay(programName);
  argv_[0] = programName_.data();
  application_ = std::make_unique<QApplication>(argc_, argv_);
  // The main form's close ends the loop, through TApplication, on every backend alike.
  QApplication::setQuitOnLastWindowClosed(false);
  installFonts();
}

QtBackend::~QtBackend() = default;

std::unique_ptr<TPeer> QtBackend::createPeer(TForm& form) { return std::make_unique<QtFormPeer>(form); }

std::unique_ptr<TPeer> QtBackend::createPeer(TLabel& label, TPeer& form) {
  return std::make_unique<QtLabelPeer>(label, formPeer(form));
}

std::unique_ptr<TPeer> QtBackend::createPeer(TButton& button, TPeer& form) {
  return std::make_unique<QtButtonPeer>(button, formPeer(form));
}

std::unique_ptr<TPeer> QtBackend::createPeer(TTrackBar& trackBar, TPeer& form) {
  return std::make_unique<QtTrackBarPeer>(trackBar, formPeer(form));
}

std::unique_ptr<TPeer> QtBackend::createPeer(TTimer& timer) { return std::make_unique<QtTimerPeer>(timer); }

void QtBackend::run() { QApplication::exec(); }

void QtBackend::quit() { QApplication::quit(); }

std::unique_ptr<TBackend> createPlatformBackend(std::string_view programName) {
  return std::make_unique<QtBackend>(programName);
}
