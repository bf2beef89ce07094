// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "form.h"

#include "components/label.h"
#include "control.h"
#include "font.h"

WebFormPeer::WebFormPeer(TForm& form) : form_(form), node_(WebNode::window()) {
  usePageFontStandIns(form.fontStandIns());
  node_.setFont(form.font());
  // The title bar's close box closes the form.
  node_.listen([this](int) { form_.close(); });
  for (const TChange what : {TChange::Caption, TChange::Bounds, TChange::Enabled}) {
    changed(what);
  }
}

void WebFormPeer::changed(TChange what) {
  switch (what) {
  case TChange::Caption:
    node_.setText(form_.caption());
    break;
  case TChange::Bounds:
    node_.setBounds(form_.bounds());
    break;
  case TChange::Visible:
    node_.setVisible(form_.visible());
    if (form_.visible() && firstStop_ != nullptr) {
      nodeOf(*firstStop_).focus();
    }
    break;
  case TChange::Enabled:
    node_.setEnabled(form_.enabled());
    break;
  case TChange::TabOrder:
    applyTabOrder();
    applyNamingLabels();
    break;
  default:
    break;
  }
}

void WebFormPeer::applyTabOrder() {
  // Tab follows the order of the nodes in the page, so the tab stops are put in that order.
  const std::vector<const TControl*> stops = form_.tabStops();
  for (const TControl* stop : stops) {
    nodeOf(*stop).moveToEnd();
  }
  firstStop_ = stops.empty() ? nullptr : stops.front();
}

void WebFormPeer::applyNamingLabels() {
  // A label that names another control becomes the control's <label>.
  for (const TLabel* label : form_.namingLabels()) {
    nodeOf(*label).nameControl(nodeOf(*label->focusControl()));
  }
}
