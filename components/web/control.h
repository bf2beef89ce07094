// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/control.h"
#include "node.h"

// The DOM node of one control in its form's window. It mirrors what every control shares:
// place, visibility and enabled state.
class WebControlPeer : public TPeer {
public:
  [[nodiscard]] const WebNode& node() const { return node_; }

  void changed(TChange what) override;

protected:
  WebControlPeer(const TControl& control, const WebNode& window, WebControlKind kind);

private:
  void mirror(TChange what) const;

  const TControl& control_;
  WebNode node_;
};

// The node that shows a realized control.
const WebNode& nodeOf(const TControl& control);
