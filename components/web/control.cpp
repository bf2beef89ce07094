// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "control.h"

WebControlPeer::WebControlPeer(const TControl& control, const WebNode& window, WebControlKind kind)
    : control_(control), node_(WebNode::control(window, kind, control.name())) {
  for (const TChange what : {TChange::Bounds, TChange::Visible, TChange::Enabled}) {
    mirror(what);
  }
}

void WebControlPeer::changed(TChange what) { mirror(what); }

void WebControlPeer::mirror(TChange what) const {
  switch (what) {
  case TChange::Bounds:
    node_.setBounds(control_.bounds());
    break;
  case TChange::Visible:
    node_.setVisible(control_.visible());
    break;
  case TChange::Enabled:
    node_.setEnabled(control_.enabled());
    break;
  default:
    break;
  }
}

const WebNode& nodeOf(const TControl& control) { return static_cast<const WebControlPeer&>(*control.peer()).node(); }
