// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/label.h"
#include "control.h"

// A STATIC control with no background of its own: it paints the form's behind its text.
class Win32LabelPeer final : public Win32ControlPeer {
public:
  Win32LabelPeer(TLabel& label, Win32Parent& parent);
  ~Win32LabelPeer() override;

  void changed(TChange what) override;
  std::optional<LRESULT> colors(HDC dc) override;

private:
  static LRESULT CALLBACK paintWhole(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR data) noexcept;

  TLabel& label_;
};
