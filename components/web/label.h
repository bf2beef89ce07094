// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/label.h"
#include "control.h"

// A <div>, or the <label> of the control it names.
class WebLabelPeer final : public WebControlPeer {
public:
  WebLabelPeer(TLabel& label, const WebFormPeer& form);

  void changed(TChange what) override;

  // Makes this label the name of the control, for screen readers, and a click on it focuses
  // the control.
  void nameControl(const WebControlPeer& control) const;

private:
  TLabel& label_;
};
