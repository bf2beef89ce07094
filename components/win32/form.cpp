// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "form.h"

#include "callback.h"
#include "components/label.h"
#include "control.h"
#include "dpi.h"
#include "text.h"

#include <stdexcept>
#include <vector>

namespace {
constexpr const wchar_t* formClassName = L"ZapovikForm";

DWORD windowStyle(const TForm& form) {
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  return form.borderStyle() == TFormBorderStyle::Sizeable ? style | WS_THICKFRAME : style;
}
}  // namespace

LRESULT CALLBACK formWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return fromWin32([&] {
    if (message == WM_NCCREATE) {
      auto* peer = static_cast<Win32FormPeer*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
      peer->window_ = window;
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
    }
    auto* peer = reinterpret_cast<Win32FormPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return peer == nullptr ? DefWindowProcW(window, message, wParam, lParam) : peer->handle(message, wParam, lParam);
  });
}

ATOM registerFormWindowClass() {
  HINSTANCE program = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = formWindowProcedure;
  windowClass.hInstance = program;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = formClassName;
  // The program's own icon, where its file carries one.
  windowClass.hIcon = static_cast<HICON>(LoadImageW(program, L"MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(program, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                      GetSystemMetrics(SM_CYSMICON), 0));
  return RegisterClassExW(&windowClass);
}

void unregisterFormWindowClass() { UnregisterClassW(formClassName, GetModuleHandleW(nullptr)); }

Win32FormPeer::Win32FormPeer(TForm& form) : form_(form) {
  // Made first at the stored place as it is, which tells the monitor and so the scale.
  const TBounds& stored = form.bounds();
  HWND created = CreateWindowExW(WS_EX_CONTROLPARENT, formClassName, widen(form.caption()).c_str(), windowStyle(form),
                                 stored.left, stored.top, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (created == nullptr) {
    throw std::runtime_error("cannot create the window " + form.name() + " (error " + std::to_string(GetLastError()) +
                             ")");
  }
  dpi_ = dpiOfWindow(window_);
}

Win32FormPeer::~Win32FormPeer() {
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

TBounds Win32FormPeer::scaled(const TBounds& bounds) const {
  return {scaledTo(dpi_, bounds.left), scaledTo(dpi_, bounds.top), scaledTo(dpi_, bounds.width),
          scaledTo(dpi_, bounds.height)};
}

SIZE Win32FormPeer::windowSizeAt(UINT dpi) const {
  // The stored width and height are the client area's.
  const TBounds& bounds = form_.bounds();
  RECT frame{0, 0, scaledTo(dpi, bounds.width), scaledTo(dpi, bounds.height)};
  frameAround(frame, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)),
              static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)), dpi);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

void Win32FormPeer::changeDpi(UINT dpi, const RECT& suggested) {
  dpi_ = dpi;
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (Win32ControlPeer* control = Win32ControlPeer::of(child)) {
      control->rescale();
    }
  }
}

void Win32FormPeer::changed(TChange what) {
  switch (what) {
  case TChange::Caption:
    SetWindowTextW(window_, widen(form_.caption()).c_str());
    break;
  case TChange::Bounds: {
    // The stored place is the whole window's, in the same 96-dpi pixels as its size: at
    // 150 % it keeps its place on the screen in proportion, as Windows itself puts a program
    // that does not scale.
    const TBounds place = scaled(form_.bounds());
    const SIZE size = windowSizeAt(dpi_);
    SetWindowPos(window_, nullptr, place.left, place.top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    break;
  }
  case TChange::Visible:
    ShowWindow(window_, form_.visible() ? SW_SHOW : SW_HIDE);
    break;
  case TChange::Enabled:
    EnableWindow(window_, form_.enabled() ? TRUE : FALSE);
    break;
  case TChange::Font:
  case TChange::Alignment:
  case TChange::Range:
  case TChange::Position:
  case TChange::Timer:
    // The window draws no text of its own (each control that takes its font is told by its
    // component), and a form has no alignment, range, position or schedule.
    break;
  }
}

void Win32FormPeer::controlsMade() {
  applyTabOrder();
  applyNamingLabels();
}

void Win32FormPeer::applyTabOrder() {
  // Tab follows the order of the child windows, so the tab stops are put in that order.
  const std::vector<const TControl*> stops = form_.tabStops();
  for (std::size_t i = 1; i < stops.size(); ++i) {
    SetWindowPos(windowOf(*stops[i]), windowOf(*stops[i - 1]), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  focus_ = stops.empty() ? nullptr : windowOf(*stops.front());
  if (focus_ != nullptr && GetActiveWindow() == window_) {
    SetFocus(focus_);
  }
}

void Win32FormPeer::applyNamingLabels() {
  // Screen readers name a control by the static text just before it in the order of the child windows.
  for (const TLabel* label : form_.namingLabels()) {
    HWND text = windowOf(*label);
    HWND previous = GetWindow(windowOf(*label->focusControl()), GW_HWNDPREV);
    if (previous != text) {
      SetWindowPos(text, previous == nullptr ? HWND_TOP : previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
}

LRESULT Win32FormPeer::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_CLOSE:
    // The window system's close closes the form; the window goes with its peer.
    form_.close();
    return 0;
  case WM_COMMAND: {
    HWND child = lParam != 0 ? reinterpret_cast<HWND>(lParam) : GetDlgItem(window_, LOWORD(wParam));
    if (Win32ControlPeer* control = Win32ControlPeer::of(child)) {
      control->command(HIWORD(wParam));
    }
    return 0;
  }
  case WM_HSCROLL:
    if (Win32ControlPeer* control = Win32ControlPeer::of(reinterpret_cast<HWND>(lParam))) {
      control->scrolled();
    }
    return 0;
  case WM_CTLCOLORSTATIC:
    if (Win32ControlPeer* control = Win32ControlPeer::of(reinterpret_cast<HWND>(lParam))) {
      if (const auto brush = control->colors(reinterpret_cast<HDC>(wParam))) {
        return *brush;
      }
    }
    break;
  case WM_GETDPISCALEDSIZE:
    // Windows asks before a move to a monitor of another scale; the answer keeps the client
    // area exactly the stored one scaled, where scaling the whole window might be a pixel off.
    *reinterpret_cast<SIZE*>(lParam) = windowSizeAt(static_cast<UINT>(wParam));
    return TRUE;
  case WM_DPICHANGED:
    changeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
    return 0;
  case DM_GETDEFID:
    return defaultButton_ == 0 ? 0 : MAKELRESULT(defaultButton_, DC_HASDEFID);
  case WM_PARENTNOTIFY:
    // A child that goes no longer takes the focus back when the window is activated again.
    if (LOWORD(wParam) == WM_DESTROY && reinterpret_cast<HWND>(lParam) == focus_) {
      focus_ = nullptr;
    }
    break;
  case WM_ACTIVATE:
    // The focus leaves with the window and comes back to where it was.
    if (LOWORD(wParam) == WA_INACTIVE) {
      HWND focused = GetFocus();
      if (focused != nullptr && IsChild(window_, focused)) {
        focus_ = focused;
      }
      return 0;
    }
    if (focus_ != nullptr && IsWindowEnabled(focus_)) {
      SetFocus(focus_);
      return 0;
    }
    break;
  default:
    break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}
