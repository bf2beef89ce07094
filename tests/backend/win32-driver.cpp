// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
// The Win32 backend's driver: each control's native window is its peer's, a form's the
// window its controls are in; input is the user's own, through SendInput, and the driver
// handles the messages it brings until the control has had it, as the backend's loop would.
#include "driver.h"

#include "components/button.h"
#include "components/form.h"
#include "components/trackbar.h"
#include "components/win32/control.h"
#include "components/win32/dpi.h"
#include "support/narrow.h"

#include <commctrl.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

HWND findShownWindow(const TControl& control) {
  if (const auto* form = dynamic_cast<const TForm*>(&control)) {
    for (const auto& component : form->components()) {
      if (const auto* child = dynamic_cast<const TControl*>(component.get())) {
        if (HWND window = findShownWindow(*child)) {
          return GetAncestor(window, GA_ROOT);
        }
      }
    }
    return nullptr;
  }
  return control.peer() == nullptr ? nullptr : windowOf(control);
}

// The control's window; a control with none fails the case.
HWND shownWindow(const TControl& control) {
  HWND window = findShownWindow(control);
  if (window == nullptr) {
    ADD_FAILURE() << "Windows shows no window for " << control.name();
  }
  return window;
}

WORD virtualKey(TSliderKey key) {
  static constexpr std::array<std::pair<TSliderKey, WORD>, 6> keys{{
      {TSliderKey::Left, VK_LEFT},
      {TSliderKey::Right, VK_RIGHT},
      {TSliderKey::PageDown, VK_NEXT},
      {TSliderKey::PageUp, VK_PRIOR},
      {TSliderKey::Home, VK_HOME},
      {TSliderKey::End, VK_END},
  }};
  for (const auto& [each, virtualKey] : keys) {
    if (each == key) {
      return virtualKey;
    }
  }
  return 0;
}

// Handles the thread's messages, as the backend's loop does (the keyboard's dialog keys
// through the form's window), until the one that `last` picks out has been handled.
template <class Last>
void handleMessagesUntil(HWND form, const char* what, Last last) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        // Whoever ended the loop, it ends once this input is dealt with.
        PostQuitMessage(static_cast<int>(message.wParam));
        ADD_FAILURE() << "the loop was told to end before " << what << " came";
        return;
      }
      const bool done = last(message);
      HWND root = message.hwnd == nullptr ? nullptr : GetAncestor(message.hwnd, GA_ROOT);
      if (root != form || !IsDialogMessageW(root, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      if (done) {
        return;
      }
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      ADD_FAILURE() << what << " did not come within 5 s";
      return;
    }
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(left), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

void sendInput(std::initializer_list<INPUT> inputs) {
  std::vector<INPUT> all(inputs);
  const UINT sent = SendInput(static_cast<UINT>(all.size()), all.data(), sizeof(INPUT));
  if (sent != all.size()) {
    ADD_FAILURE() << "SendInput took " << sent << " of " << all.size() << " inputs (error " << GetLastError() << ")";
  }
}

INPUT mouseButton(DWORD flag) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flag;
  return input;
}

INPUT keyboard(WORD key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  // The slider's keys are those of the cursor block, which Windows tells by this flag.
  input.ki.dwFlags = flags | KEYEVENTF_EXTENDEDKEY;
  return input;
}

// A user cannot click what lies beyond the screen's edge (as the window's stored place, scaled
// to 200 %, puts its right part on a small display): he first drags the window until it shows.
POINT inView(HWND form, POINT point) {
  if (MonitorFromPoint(point, MONITOR_DEFAULTTONULL) != nullptr) {
    return point;
  }
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(form, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& screen = monitor.rcWork;
  constexpr LONG margin = 8;
  const LONG dx = std::min(0L, screen.right - margin - point.x) + std::max(0L, screen.left + margin - point.x);
  const LONG dy = std::min(0L, screen.bottom - margin - point.y) + std::max(0L, screen.top + margin - point.y);
  RECT place;
  GetWindowRect(form, &place);
  SetWindowPos(form, nullptr, place.left + dx, place.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return {point.x + dx, point.y + dy};
}

class Win32BackendDriver final : public TBackendDriver {
public:
  TBackend& backend() override { return *backend_; }

  std::string shownCaption(const TControl& control) override {
    HWND window = shownWindow(control);
    if (window == nullptr) {
      return {};
    }
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return narrow(text);
  }

  bool shownVisible(const TControl& control) override {
    HWND window = shownWindow(control);
    return window != nullptr && IsWindowVisible(window) != FALSE;
  }

  bool shownEnabled(const TControl& control) override {
    HWND window = shownWindow(control);
    return window != nullptr && IsWindowEnabled(window) != FALSE;
  }

  int shownPosition(const TTrackBar& slider) override {
    HWND window = shownWindow(slider);
    return window == nullptr ? -1 : static_cast<int>(SendMessageW(window, TBM_GETPOS, 0, 0));
  }

  // The font the control was given, at the layouts' 96 dots per inch.
  TShownFont shownFont(const TControl& control) override {
    HWND window = shownWindow(control);
    LOGFONTW font{};
    if (window == nullptr ||
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font) == 0) {
      return {};
    }
    return {MulDiv(std::abs(font.lfHeight), static_cast<int>(layoutDpi), static_cast<int>(dpiOfWindow(window))),
            font.lfWeight >= FW_BOLD};
  }

  // The mouse pressed and released over the middle of the button.
  void click(const TButton& button) override {
    HWND window = shownWindow(button);
    if (window == nullptr) {
      return;
    }
    HWND form = GetAncestor(window, GA_ROOT);
    SetForegroundWindow(form);
    RECT area;
    GetWindowRect(window, &area);
    const POINT middle = inView(form, {(area.left + area.right) / 2, (area.top + area.bottom) / 2});
    SetCursorPos(middle.x, middle.y);
    sendInput({mouseButton(MOUSEEVENTF_LEFTDOWN), mouseButton(MOUSEEVENTF_LEFTUP)});
    handleMessagesUntil(form, "the mouse's release",
                        [](const MSG& message) { return message.message == WM_LBUTTONUP; });
  }

  // A user gives the keyboard to a control by Tab or by a click, neither of which reaches
  // one that is disabled or hidden: the key then goes where the focus already is.
  void press(const TTrackBar& slider, TSliderKey key) override {
    HWND window = shownWindow(slider);
    if (window == nullptr) {
      return;
    }
    HWND form = GetAncestor(window, GA_ROOT);
    SetForegroundWindow(form);
    if (IsWindowEnabled(window) && IsWindowVisible(window)) {
      SetFocus(window);
    }
    const WORD code = virtualKey(key);
    sendInput({keyboard(code, 0), keyboard(code, KEYEVENTF_KEYUP)});
    handleMessagesUntil(form, "the key's release", [code](const MSG& message) {
      return message.message == WM_KEYUP && message.wParam == code;
    });
  }

  // What Windows sends the window when its title bar's close box is clicked.
  void closeWindow(const TForm& form) override {
    if (HWND window = shownWindow(form)) {
      SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
  }

private:
  std::unique_ptr<TBackend> backend_ = createPlatformBackend("zapovik-win32-tests");
};

}  // namespace

std::unique_ptr<TBackendDriver> createBackendDriver() { return std::make_unique<Win32BackendDriver>(); }
