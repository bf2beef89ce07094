// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "control.h"

#include "text.h"

#include <stdexcept>

namespace {
// Keeps a native child window in step with its component. The constructor creates the window from
// the component's present state and puts the peer's address in the window's user data, where of
// finds it again. Later changes go through mirror, which reads the new value from the component
// itself. Bounds and font depend on the parent's scale and DPI, so rescale sends both again
// through the virtual changed.
DWORD stateStyle(const TControl& control) {
  return (control.visible() ? WS_VISIBLE : 0) | (control.enabled() ? 0 : WS_DISABLED) |
         (control.tabOrder() >= 0 ? WS_TABSTOP : 0);
}
}  // namespace

Win32ControlPeer::Win32ControlPeer(const TControl& control, Win32Parent& parent, const wchar_t* windowClass,
                                   DWORD style)
    : control_(control), parent_(parent), id_(parent.nextControlId()) {
  const TBounds bounds = parent.scaled(control.bounds());
  // For a child window the menu argument carries the control's id, not a menu.
  window_ = CreateWindowExW(0, windowClass, widen(control.caption()).c_str(), WS_CHILD | style | stateStyle(control),
                            bounds.left, bounds.top, bounds.width, bounds.height, parent.window(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)), GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) {
    throw std::runtime_error("cannot create " + control.name() + " (error " + std::to_string(GetLastError()) + ")");
  }
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32ControlPeer::~Win32ControlPeer() {
  // Cleared first, so that a message sent while the window is being destroyed finds no peer
  // through of.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

Win32ControlPeer* Win32ControlPeer::of(HWND window) {
  return window == nullptr ? nullptr : reinterpret_cast<Win32ControlPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void Win32ControlPeer::rescale() {
  changed(TChange::Bounds);
  changed(TChange::Font);
}

void Win32ControlPeer::mirror(TChange what) {
  switch (what) {
  case TChange::Bounds: {
    const TBounds bounds = parent_.scaled(control_.bounds());
    MoveWindow(window_, bounds.left, bounds.top, bounds.width, bounds.height, TRUE);
    break;
  }
  case TChange::Visible:
    ShowWindow(window_, control_.visible() ? SW_SHOWNA : SW_HIDE);
    break;
  case TChange::Enabled:
    // A disabled window keeps the keyboard focus but drops the keys; the parent takes it instead.
    if (!control_.enabled() && GetFocus() == window_) {
      SetFocus(parent_.window());
    }
    EnableWindow(window_, control_.enabled() ? TRUE : FALSE);
    break;
  case TChange::Caption:
    SetWindowTextW(window_, widen(control_.caption()).c_str());
    break;
  case TChange::Font: {
    Win32Font font(control_.font(), parent_.dpi());
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font.handle()), TRUE);
    font_ = std::move(font);
    break;
  }
  case TChange::Alignment:
  case TChange::Range:
  case TChange::Position:
  case TChange::Timer:
    // Not what every control has: the peer of each kind shows those it has.
    break;
  }
}

// The control must already have its peer, and a Win32ControlPeer at that, as neither is checked.
HWND windowOf(const TControl& control) { return static_cast<const Win32ControlPeer&>(*control.peer()).window(); }
