// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "label.h"

#include "form.h"

namespace {
std::string_view cssAlignment(TAlignment alignment) {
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

WebLabelPeer::WebLabelPeer(TLabel& label, WebFormPeer& form)
    : WebControlPeer(label, form.node(),
                     label.focusControl() != nullptr ? WebControlKind::NamingLabel : WebControlKind::Label),
      label_(label) {
  for (const TChange what : {TChange::Caption, TChange::Font, TChange::Alignment}) {
    changed(what);
  }
}

void WebLabelPeer::changed(TChange what) {
  switch (what) {
  case TChange::Caption:
    node().setText(label_.caption());
    break;
  case TChange::Font:
    node().setFont(label_.font());
    break;
  case TChange::Alignment:
    node().setAlignment(cssAlignment(label_.alignment()));
    break;
  default:
    WebControlPeer::changed(what);
  }
}
