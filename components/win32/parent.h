// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/control.h"

#include <windows.h>

// What a child control needs of the window it is put in: that window, its scale, an id for
// each child, and which push button Enter presses. The form's window is one; the control
// knows nothing else of it.
class Win32Parent {
public:
  [[nodiscard]] virtual HWND window() const = 0;
  [[nodiscard]] virtual UINT dpi() const = 0;
  // Stored 96-dpi bounds as this window shows them.
  [[nodiscard]] virtual TBounds scaled(const TBounds& bounds) const = 0;
  [[nodiscard]] virtual int nextControlId() = 0;
  virtual void setDefaultButton(int id) = 0;

protected:
  Win32Parent() = default;
  Win32Parent(const Win32Parent&) = default;
  Win32Parent& operator=(const Win32Parent&) = default;
  ~Win32Parent() = default;
};
