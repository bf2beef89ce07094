// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "backend.h"

#include "button.h"
#include "form.h"
#include "label.h"
#include "timer.h"
#include "trackbar.h"

#include <commctrl.h>
#include <mmsystem.h>

#include <algorithm>
#include <stdexcept>

namespace {
constexpr const wchar_t* timerClassName = L"ZapovikTimers";

Win32FormPeer& formPeer(TPeer& form) { return static_cast<Win32FormPeer&>(form); }
}  // namespace

Win32Backend::Win32Backend() {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  // Finer scheduling for the window timers and the waitable timers alike.
  timeBeginPeriod(1);
  formClass_ = registerFormWindowClass();

  WNDCLASSEXW timerClass{};
  timerClass.cbSize = sizeof timerClass;
  timerClass.lpfnWndProc = timerWindowProcedure;
  timerClass.hInstance = GetModuleHandleW(nullptr);
  timerClass.lpszClassName = timerClassName;
  timerClass_ = RegisterClassExW(&timerClass);
  timerWindow_ = CreateWindowExW(0, timerClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), this);
  if (formClass_ == 0 || timerWindow_ == nullptr) {
    throw std::runtime_error("cannot create windows (error " + std::to_string(GetLastError()) + ")");
  }
}

Win32Backend::~Win32Backend() {
  DestroyWindow(timerWindow_);
  UnregisterClassW(timerClassName, GetModuleHandleW(nullptr));
  unregisterFormWindowClass();
  timeEndPeriod(1);
  // A quit that no loop took must not end the next backend's loop at once.
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

std::unique_ptr<TPeer> Win32Backend::createPeer(TForm& form) { return std::make_unique<Win32FormPeer>(form); }

std::unique_ptr<TPeer> Win32Backend::createPeer(TLabel& label, TPeer& form) {
  return std::make_unique<Win32LabelPeer>(label, formPeer(form));
}

std::unique_ptr<TPeer> Win32Backend::createPeer(TButton& button, TPeer& form) {
  return std::make_unique<Win32ButtonPeer>(button, formPeer(form));
}

std::unique_ptr<TPeer> Win32Backend::createPeer(TTrackBar& trackBar, TPeer& form) {
  return std::make_unique<Win32TrackBarPeer>(trackBar, formPeer(form));
}

std::unique_ptr<TPeer> Win32Backend::createPeer(TTimer& timer) { return std::make_unique<Win32TimerPeer>(timer, *this); }

void Win32Backend::run() {
  for (;;) {
    std::vector<HANDLE> waitables;
    std::transform(timers_.begin(), timers_.end(), std::back_inserter(waitables),
                   [](const Win32TimerPeer* timer) { return timer->waitable(); });
    const auto count = static_cast<DWORD>(waitables.size());
    const DWORD woken =
        MsgWaitForMultipleObjectsEx(count, waitables.data(), INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woken >= WAIT_OBJECT_0 && woken < WAIT_OBJECT_0 + count) {
      timers_[woken - WAIT_OBJECT_0]->fire();
    }
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        return;
      }
      dispatch(message);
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

void Win32Backend::addTimer(Win32TimerPeer& timer) { timers_.push_back(&timer); }

void Win32Backend::removeTimer(Win32TimerPeer& timer) { std::erase(timers_, &timer); }

LRESULT CALLBACK Win32Backend::timerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  } else if (message == WM_TIMER) {
    // The window timer stands in while a modal loop of the window system (moving the
    // window, a menu) keeps the waits of run() from happening.
    const auto* backend = reinterpret_cast<const Win32Backend*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const auto found = std::find_if(backend->timers_.begin(), backend->timers_.end(), [wParam](const auto* timer) {
      return reinterpret_cast<WPARAM>(timer) == wParam;
    });
    if (found != backend->timers_.end()) {
      (*found)->fire();
    }
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

std::unique_ptr<TBackend> createPlatformBackend(std::string_view) { return std::make_unique<Win32Backend>(); }
