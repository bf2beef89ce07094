// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/button.h"
#include "control.h"

class WebFormPeer;

// A real <button>: the browser's own keyboard handling and accessibility apply.
class WebButtonPeer final : public WebControlPeer {
public:
  WebButtonPeer(TButton& button, WebFormPeer& form);

  void changed(TChange what) override;

private:
  TButton& button_;
};
