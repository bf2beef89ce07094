// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "backend.h"

#include "accessibility.h"
#include "components/embedded/embedded-resources.h"
#include "components/startup-error.h"
#include "button.h"
#include "font-setup.h"
#include "form.h"
#include "label.h"
#include "timer.h"
#include "trackbar.h"
#include "window-system.h"

namespace {
QtFormPeer& formPeer(TFormPeer& form) { return static_cast<QtFormPeer&>(form); }
}  // namespace

QtBackend::QtBackend(std::string_view programName) : programName_(programName) {
  requireReachableWindowSystem(programName);
  argv_[0] = programName_.data();
  application_ = std::make_unique<QApplication>(argc_, argv_);
  // The main form's close ends the loop, through TApplication, on every backend alike.
  QApplication::setQuitOnLastWindowClosed(false);
  installAccessibility();
}

QtBackend::~QtBackend() {
  // Qt 6.8's Wayland client can hang for good as the application object goes: its
  // destructor waits for Qt's Wayland event thread, which waits in wl_display_read_events
  // for a reader that never reads. Every widget and timer of ours is gone by now; on Wayland
  // that last teardown of Qt's own is left to the end of the process, which closes the
  // connection, so that the program still ends as its window closes.
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    [[maybe_unused]] QApplication* leftToTheProcessEnd = application_.release();
  }
}

std::unique_ptr<TFormPeer> QtBackend::createPeer(TForm& form) {
  // The application has one font: the main form's, set before its first widget exists.
  if (form.isMainForm()) {
    setUpFonts(form.fontStandIns());
  }
  return std::make_unique<QtFormPeer>(form);
}

std::unique_ptr<TPeer> QtBackend::createPeer(TLabel& label, TFormPeer& form) {
  return std::make_unique<QtLabelPeer>(label, formPeer(form));
}

std::unique_ptr<TPeer> QtBackend::createPeer(TButton& button, TFormPeer& form) {
  return std::make_unique<QtButtonPeer>(button, formPeer(form));
}

std::unique_ptr<TPeer> QtBackend::createPeer(TTrackBar& trackBar, TFormPeer& form) {
  return std::make_unique<QtTrackBarPeer>(trackBar, formPeer(form));
}

std::unique_ptr<TPeer> QtBackend::createPeer(TTimer& timer) { return std::make_unique<QtTimerPeer>(timer); }

void QtBackend::run(std::function<void()> ended) {
  QApplication::exec();
  ended();
}

void QtBackend::quit() { QApplication::quit(); }

std::optional<std::string_view> QtBackend::findResource(std::string_view name) const {
  return findEmbeddedResource(name);
}

std::unique_ptr<TBackend> createPlatformBackend(std::string_view programName) {
  return std::make_unique<QtBackend>(programName);
}

// On the Linux desktop the line on stderr is the whole report.
void reportStartupError(std::string_view programName, std::string_view reason) {
  printStartupError(programName, reason);
}
