// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/form.h"
#include "node.h"

class WebFormPeer final : public TPeer {
public:
  explicit WebFormPeer(TForm& form);

  [[nodiscard]] const WebNode& node() const { return node_; }

  void changed(TChange what) override;

private:
  void applyTabOrder();
  void applyNamingLabels();

  TForm& form_;
  WebNode node_;
  const TControl* firstStop_ = nullptr;
};
