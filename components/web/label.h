// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/label.h"
#include "control.h"

class WebFormPeer;

class WebLabelPeer final : public WebControlPeer {
public:
  WebLabelPeer(TLabel& label, WebFormPeer& form);

  void changed(TChange what) override;

private:
  TLabel& label_;
};
