// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/form.h"
#include "parent.h"

#include <windows.h>

// The window class of forms; the backend registers it once.
ATOM registerFormWindowClass();
void unregisterFormWindowClass();

// A top-level window whose client area has the form's stored size, at its stored place,
// both scaled from 96 dots per inch to those of the monitor that shows it.
class Win32FormPeer final : public TFormPeer, public Win32Parent {
public:
  explicit Win32FormPeer(TForm& form);
  ~Win32FormPeer() override;

  [[nodiscard]] HWND window() const override { return window_; }
  [[nodiscard]] UINT dpi() const override { return dpi_; }
  [[nodiscard]] TBounds scaled(const TBounds& bounds) const override;
  [[nodiscard]] int nextControlId() override { return nextControlId_++; }
  // The push button that Enter presses wherever the focus is.
  void setDefaultButton(int id) override { defaultButton_ = id; }

  void changed(TChange what) override;
  void controlsMade() override;

private:
  friend LRESULT CALLBACK formWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  // The whole window's size that holds the stored client area at the given dots per inch.
  [[nodiscard]] SIZE windowSizeAt(UINT dpi) const;
  void changeDpi(UINT dpi, const RECT& suggested);
  void applyTabOrder();
  void applyNamingLabels();

  TForm& form_;
  HWND window_ = nullptr;
  UINT dpi_ = 96;
  HWND focus_ = nullptr;
  // Above IDOK and IDCANCEL, which Enter and Escape send when no control claims them.
  int nextControlId_ = 100;
  int defaultButton_ = 0;
};
