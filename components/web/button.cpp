// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "button.h"

#include "control.h"
#include "form.h"

WebButtonPeer::WebButtonPeer(TButton& button, WebFormPeer& form)
    : button_(button), node_(WebNode::control(form.node(), WebControlKind::Button, button.name())) {
  for (const TChange what : {TChange::Caption, TChange::Font}) {
    changed(what);
  }
  applyControlState(button, node_);
  node_.listen([this](int) { button_.click(); });
  form.addControl(button, node_);
}

void WebButtonPeer::changed(TChange what) {
  switch (what) {
  case TChange::Caption:
    node_.setText(button_.caption());
    break;
  case TChange::Font:
    node_.setFont(button_.font());
    break;
  default:
    applyControlChange(button_, node_, what);
  }
}
