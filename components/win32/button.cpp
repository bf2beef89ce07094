// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "button.h"

// The default push button is the one Enter presses wherever the focus is.
Win32ButtonPeer::Win32ButtonPeer(TButton& button, Win32Parent& parent)
    : Win32ControlPeer(button, parent, L"BUTTON", button.isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
      button_(button) {
  if (button.isDefault()) {
    parent.setDefaultButton(id());
  }
}

void Win32ButtonPeer::command(WORD code) {
  if (code == BN_CLICKED) {
    button_.click();
  }
}
