// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/control.h"
#include "font.h"
#include "parent.h"

#include <windows.h>

#include <optional>

// A child window of its parent's window that mirrors what every control has: its place,
// visibility, enabled state, text and font. The child's window keeps its peer, so the parent
// passes on the messages the child sends it to whichever peer that window names.
class Win32ControlPeer : public TPeer {
public:
  ~Win32ControlPeer() override;

  [[nodiscard]] HWND window() const { return window_; }
  [[nodiscard]] int id() const { return id_; }
  [[nodiscard]] const TControl& control() const { return control_; }
  // The peer whose window this is, if it is a control's (a message may name no window).
  [[nodiscard]] static Win32ControlPeer* of(HWND window);

  // The parent's dots per inch changed: place and font follow.
  void rescale();

  // WM_COMMAND from this child, with its notification code.
  virtual void command(WORD) {}
  // WM_HSCROLL from this child.
  virtual void scrolled() {}
  // WM_CTLCOLORSTATIC for this child: the brush to paint its background with, if not the default.
  virtual std::optional<LRESULT> colors(HDC) { return std::nullopt; }

protected:
  Win32ControlPeer(const TControl& control, Win32Parent& parent, const wchar_t* windowClass, DWORD style);

  // Shows one of the changes that every control has, for the peer of its kind.
  void mirror(TChange what);

private:
  const TControl& control_;
  Win32Parent& parent_;
  int id_;
  HWND window_;
  std::optional<Win32Font> font_;
};

// The child window that shows a realized control.
HWND windowOf(const TControl& control);
