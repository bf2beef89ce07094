// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "button.h"

#include "form.h"

namespace {
// The first tab stop is the default push button: Enter presses it wherever the focus is.
bool isDefault(const TButton& button) { return button.tabOrder() == 0; }
}  // namespace

Win32ButtonPeer::Win32ButtonPeer(TButton& button, Win32FormPeer& form)
    : Win32ControlPeer(button, form, L"BUTTON", isDefault(button) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
      button_(button) {
  if (isDefault(button)) {
    form.setDefaultButton(id());
  }
}

void Win32ButtonPeer::command(WORD code) {
  if (code == BN_CLICKED) {
    button_.click();
  }
}
