// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "form.h"

#include <algorithm>

WebFormPeer::WebFormPeer(TForm& form) : form_(form), node_(WebNode::window()) {
  node_.setFont(form.font());
  // The title bar's close box closes the form.
  node_.listen([this](int) { form_.close(); });
  for (const TChange what : {TChange::Caption, TChange::Bounds, TChange::Enabled}) {
    changed(what);
  }
}

void WebFormPeer::addControl(const TControl& control, const WebNode& node) { controls_.emplace_back(&control, &node); }

void WebFormPeer::addNamingLabel(const TLabel& label, const WebNode& node) { namingLabels_.emplace_back(&label, &node); }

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
      firstStop_->focus();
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
  std::vector<std::pair<const TControl*, const WebNode*>> stops;
  std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(stops),
               [](const auto& entry) { return entry.first->tabOrder() >= 0; });
  std::stable_sort(stops.begin(), stops.end(),
                   [](const auto& a, const auto& b) { return a.first->tabOrder() < b.first->tabOrder(); });
  for (const auto& [control, node] : stops) {
    node->moveToEnd();
  }
  firstStop_ = stops.empty() ? nullptr : stops.front().second;
}

void WebFormPeer::applyNamingLabels() {
  for (const auto& [label, labelNode] : namingLabels_) {
    for (const auto& [control, controlNode] : controls_) {
      if (control == label->focusControl()) {
        labelNode->nameControl(*controlNode);
      }
    }
  }
}
