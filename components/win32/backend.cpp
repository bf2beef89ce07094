// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "backend.h"

#include "button.h"
#include "callback.h"
#include "form.h"
#include "components/startup-error.h"
#include "label.h"
#include "resources.h"
#include "text.h"
#include "timer.h"
#include "trackbar.h"

#include <commctrl.h>
#include <mmsystem.h>

#include <stdexcept>
#include <string>

namespace {
Win32FormPeer& formPeer(TFormPeer& form) { return static_cast<Win32FormPeer&>(form); }

void rethrowCallbackException() {
  if (const std::exception_ptr thrown = takeCallbackException()) {
    std::rethrow_exception(thrown);
  }
}
}  // namespace

Win32Backend::Win32Backend() {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  // Finer scheduling for the window timers and the waitable timers alike.
  timeBeginPeriod(1);
  formClass_ = registerFormWindowClass();
  if (formClass_ == 0) {
    throw std::runtime_error("cannot create windows (error " + std::to_string(GetLastError()) + ")");
  }
}

Win32Backend::~Win32Backend() {
  unregisterFormWindowClass();
  timeEndPeriod(1);
  // A quit that no loop took must not end the next backend's loop at once, nor an
  // exception that none threw come out of it.
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  static_cast<void>(takeCallbackException());
}

std::unique_ptr<TFormPeer> Win32Backend::createPeer(TForm& form) { return std::make_unique<Win32FormPeer>(form); }

std::unique_ptr<TPeer> Win32Backend::createPeer(TLabel& label, TFormPeer& form) {
  return std::make_unique<Win32LabelPeer>(label, formPeer(form));
}

std::unique_ptr<TPeer> Win32Backend::createPeer(TButton& button, TFormPeer& form) {
  return std::make_unique<Win32ButtonPeer>(button, formPeer(form));
}

std::unique_ptr<TPeer> Win32Backend::createPeer(TTrackBar& trackBar, TFormPeer& form) {
  return std::make_unique<Win32TrackBarPeer>(trackBar, formPeer(form));
}

std::unique_ptr<TPeer> Win32Backend::createPeer(TTimer& timer) { return std::make_unique<Win32TimerPeer>(timer, timers_); }

void Win32Backend::run(std::function<void()> ended) {
  handleEventsUntilQuit();
  ended();
}

void Win32Backend::handleEventsUntilQuit() {
  for (;;) {
    timers_.waitForInput();
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        rethrowCallbackException();
        return;
      }
      dispatch(message);
      rethrowCallbackException();
    }
  }
}

void Win32Backend::dispatch(MSG& message) const {
  // Tab, the arrows, Space and Enter move between and press the controls, as in a dialog.
  HWND root = message.hwnd == nullptr ? nullptr : GetAncestor(message.hwnd, GA_ROOT);
  if (root != nullptr && GetClassLongPtrW(root, GCW_ATOM) == formClass_ && IsDialogMessageW(root, &message)) {
    return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void Win32Backend::quit() { PostQuitMessage(0); }

std::optional<std::string_view> Win32Backend::findResource(std::string_view name) const {
  return findProgramResource(name);
}

std::unique_ptr<TBackend> createPlatformBackend(std::string_view) { return std::make_unique<Win32Backend>(); }

// Programs started from the desktop have no stderr to read: the line is shown in a box too.
void reportStartupError(std::string_view programName, std::string_view reason) {
  const std::string line = printStartupError(programName, reason);
  MessageBoxW(nullptr, widen(line).c_str(), widen(programName).c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
