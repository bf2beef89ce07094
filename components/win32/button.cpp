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

void Win32ButtonPeer::changed(TChange what) {
  switch (what) {
  case TChange::Bounds:
  case TChange::Visible:
  case TChange::Enabled:
  case TChange::Caption:
  case TChange::Font:
    mirror(what);
    break;
  case TChange::Alignment:
  case TChange::Range:
  case TChange::Position:
  case TChange::Timer:
    // A button has no alignment, range, position, schedule or controls.
    break;
  }
}

void Win32ButtonPeer::command(WORD code) {
  if (code == BN_CLICKED) {
    button_.click();
  }
}
