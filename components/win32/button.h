// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/button.h"
#include "control.h"

// Shows a button component as a native BUTTON window, and turns its BN_CLICKED notification into
// the component's click.
class Win32ButtonPeer final : public Win32ControlPeer {
public:
  Win32ButtonPeer(TButton& button, Win32Parent& parent);

  void changed(TChange what) override;
  void command(WORD code) override;

private:
  TButton& button_;
};
