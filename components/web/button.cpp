// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "button.h"

#include "form.h"

WebButtonPeer::WebButtonPeer(TButton& button, WebFormPeer& form)
    : WebControlPeer(button, form.node(), WebControlKind::Button), button_(button) {
  for (const TChange what : {TChange::Caption, TChange::Font}) {
    changed(what);
  }
  node().listen([this](int) { button_.click(); });
}

void WebButtonPeer::changed(TChange what) {
  switch (what) {
  case TChange::Caption:
    node().setText(button_.caption());
    break;
  case TChange::Font:
    node().setFont(button_.font());
    break;
  default:
    WebControlPeer::changed(what);
  }
}
