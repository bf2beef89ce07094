// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "control.h"

#include "form.h"
#include "text.h"

#include <stdexcept>

namespace {
DWORD stateStyle(const TControl& control) {
  return (control.visible() ? WS_VISIBLE : 0) | (control.enabled() ? 0 : WS_DISABLED) |
         (control.tabOrder() >= 0 ? WS_TABSTOP : 0);
}
}  // namespace

Win32ControlPeer::Win32ControlPeer(const TControl& control, Win32FormPeer& form, const wchar_t* windowClass,
                                   DWORD style)
    : control_(control), form_(form), id_(form.nextControlId()) {
  const TBounds bounds = form.scaled(control.bounds());
  window_ = CreateWindowExW(0, windowClass, widen(control.caption()).c_str(), WS_CHILD | style | stateStyle(control),
                            bounds.left, bounds.top, bounds.width, bounds.height, form.window(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)), GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) {
    throw std::runtime_error("cannot create " + control.name() + " (error " + std::to_string(GetLastError()) + ")");
  }
  Win32ControlPeer::changed(TChange::Font);
  form.addControl(*this);
}

Win32ControlPeer::~Win32ControlPeer() {
  form_.removeControl(*this);
  DestroyWindow(window_);
}

void Win32ControlPeer::rescale() {
  changed(TChange::Bounds);
  changed(TChange::Font);
}

void Win32ControlPeer::changed(TChange what) {
  switch (what) {
  case TChange::Bounds: {
    const TBounds bounds = form_.scaled(control_.bounds());
    MoveWindow(window_, bounds.left, bounds.top, bounds.width, bounds.height, TRUE);
    break;
  }
  case TChange::Visible:
    ShowWindow(window_, control_.visible() ? SW_SHOWNA : SW_HIDE);
    break;
  case TChange::Enabled:
    // A disabled window keeps the keyboard focus but drops the keys; the form takes it instead.
    if (!control_.enabled() && GetFocus() == window_) {
      SetFocus(form_.window());
    }
    EnableWindow(window_, control_.enabled() ? TRUE : FALSE);
    break;
  case TChange::Caption:
    SetWindowTextW(window_, widen(control_.caption()).c_str());
    break;
  case TChange::Font: {
    Win32Font font(control_.font(), form_.dpi());
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font.handle()), TRUE);
    font_ = std::move(font);
    break;
  }
  default:
    break;
  }
}

HWND windowOf(const TControl& control) { return static_cast<const Win32ControlPeer&>(*control.peer()).window(); }
