// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// A label's peer: its alignment, and the control it names.

#include "label.h"

#include <emscripten.h>

// The page side of the label is that of every control (page-controls.js).
EM_JS(void, webSetLabelAlignment, (const WebControlPeer* peer, const char* alignment),
      { ZapovikControls.setAlignment(peer, UTF8ToString(alignment)); });
EM_JS(void, webNameControl, (const WebControlPeer* label, const WebControlPeer* control),
      { ZapovikControls.nameControl(label, control); });

namespace {
const char* cssAlignment(TAlignment alignment) {
  switch (alignment) {
  case TAlignment::Center:
    return "center";
  case TAlignment::RightJustify:
    return "right";
  case TAlignment::LeftJustify:
    break;
  }
  return "left";
}
}  // namespace

WebLabelPeer::WebLabelPeer(TLabel& label, const WebFormPeer& form)
    : WebControlPeer(label, form,
                     label.focusControl() != nullptr ? WebControlKind::NamingLabel : WebControlKind::Label),
      label_(label) {}

void WebLabelPeer::changed(TChange what) {
  switch (what) {
  case TChange::Bounds:
  case TChange::Visible:
  case TChange::Enabled:
  case TChange::Caption:
  case TChange::Font:
    mirror(what);
    break;
  case TChange::Alignment:
    webSetLabelAlignment(this, cssAlignment(label_.alignment()));
    break;
  case TChange::Range:
  case TChange::Position:
  case TChange::Timer:
    // A label has no range, position, schedule or controls.
    break;
  }
}

void WebLabelPeer::nameControl(const WebControlPeer& control) const { webNameControl(this, &control); }
