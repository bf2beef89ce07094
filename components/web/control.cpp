// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "control.h"

void applyControlChange(const TControl& control, const WebNode& node, TChange what) {
  switch (what) {
  case TChange::Bounds:
    node.setBounds(control.bounds());
    break;
  case TChange::Visible:
    node.setVisible(control.visible());
    break;
  case TChange::Enabled:
    node.setEnabled(control.enabled());
    break;
  default:
    break;
  }
}

void applyControlState(const TControl& control, const WebNode& node) {
  for (const TChange what : {TChange::Bounds, TChange::Visible, TChange::Enabled}) {
    applyControlChange(control, node, what);
  }
}
