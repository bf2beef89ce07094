// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/form.h"
#include "components/label.h"
#include "node.h"

#include <vector>

class WebFormPeer final : public TPeer {
public:
  explicit WebFormPeer(TForm& form);

  [[nodiscard]] const WebNode& node() const { return node_; }
  // Child controls announce themselves, so the form can set the keyboard's tab order.
  void addControl(const TControl& control, const WebNode& node);
  // A label that names another control becomes the control's <label>.
  void addNamingLabel(const TLabel& label, const WebNode& node);

  void changed(TChange what) override;

private:
  void applyTabOrder();
  void applyNamingLabels();

  TForm& form_;
  WebNode node_;
  std::vector<std::pair<const TControl*, const WebNode*>> controls_;
  std::vector<std::pair<const TLabel*, const WebNode*>> namingLabels_;
  const WebNode* firstStop_ = nullptr;
};
