// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/button.h"
#include "control.h"

// A real <button>: the browser's own keyboard handling and accessibility apply. The page
// gives its clicks to the button (zapovik_button_clicked).
class WebButtonPeer final : public WebControlPeer {
public:
  WebButtonPeer(TButton& button, const WebFormPeer& form);

  void changed(TChange what) override;
  void clicked() const;

private:
  TButton& button_;
};
