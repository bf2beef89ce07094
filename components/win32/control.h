// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/control.h"
#include "font.h"

#include <windows.h>

#include <optional>

class Win32FormPeer;

// A child window of the form's window that mirrors one control: its place, visibility,
// enabled state, text and font. The form passes on the messages the child sends it.
class Win32ControlPeer : public TPeer {
public:
  ~Win32ControlPeer() override;

  [[nodiscard]] HWND window() const { return window_; }
  [[nodiscard]] int id() const { return id_; }
  [[nodiscard]] const TControl& control() const { return control_; }

  void changed(TChange what) override;
  // The form's dots per inch changed: place and font follow.
  void rescale();

  // WM_COMMAND from this child, with its notification code.
  virtual void command(WORD) {}
  // WM_HSCROLL from this child.
  virtual void scrolled() {}
  // WM_CTLCOLORSTATIC for this child: the brush to paint its background with, if not the default.
  virtual std::optional<LRESULT> colors(HDC) { return std::nullopt; }

protected:
  Win32ControlPeer(const TControl& control, Win32FormPeer& form, const wchar_t* windowClass, DWORD style);

  [[nodiscard]] Win32FormPeer& form() const { return form_; }

private:
  const TControl& control_;
  Win32FormPeer& form_;
  int id_;
  HWND window_;
  std::optional<Win32Font> font_;
};

// The child window that shows a realized control.
HWND windowOf(const TControl& control);
