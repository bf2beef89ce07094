// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// A button's peer, and the click the page gives it back.

#include "button.h"

#include <emscripten.h>

// The page side of the controls (page-controls.js) calls this for a click on a button, with
// the address it has the button by.
extern "C" EMSCRIPTEN_KEEPALIVE void zapovik_button_clicked(const WebControlPeer* button) {
  static_cast<const WebButtonPeer*>(button)->clicked();
}

WebButtonPeer::WebButtonPeer(TButton& button, const WebFormPeer& form)
    : WebControlPeer(button, form, WebControlKind::Button), button_(button) {}

void WebButtonPeer::clicked() const { button_.click(); }

void WebButtonPeer::changed(TChange what) {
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
