// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "control.h"

void applyControlChange(const TControl& control, QWidget& widget, TChange what) {
  switch (what) {
  case TChange::Bounds: {
    const TBounds& bounds = control.bounds();
    widget.setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    break;
  }
  case TChange::Visible:
    widget.setVisible(control.visible());
    break;
  case TChange::Enabled:
    widget.setEnabled(control.enabled());
    break;
  default:
    break;
  }
}

void applyControlState(const TControl& control, QWidget& widget) {
  for (const TChange what : {TChange::Bounds, TChange::Visible, TChange::Enabled}) {
    applyControlChange(control, widget, what);
  }
}
