// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "label.h"

#include "control.h"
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
    : label_(label),
      node_(WebNode::control(form.node(),
                             label.focusControl() != nullptr ? WebControlKind::NamingLabel : WebControlKind::Label,
                             label.name())) {
  for (const TChange what : {TChange::Caption, TChange::Font, TChange::Alignment}) {
    changed(what);
  }
  applyControlState(label, node_);
  form.addControl(label, node_);
  if (label.focusControl() != nullptr) {
    form.addNamingLabel(label, node_);
  }
}

void WebLabelPeer::changed(TChange what) {
  switch (what) {
  case TChange::Caption:
    node_.setText(label_.caption());
    break;
  case TChange::Font:
    node_.setFont(label_.font());
    break;
  case TChange::Alignment:
    node_.setAlignment(cssAlignment(label_.alignment()));
    break;
  default:
    applyControlChange(label_, node_, what);
  }
}
