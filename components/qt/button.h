// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/button.h"
#include "control.h"

#include <QPushButton>

// Shows a TButton as a push button on its form's window and passes its clicks back to it.
class QtButtonPeer final : public QtControlPeer {
public:
  QtButtonPeer(TButton& button, QtFormPeer& form);

  void changed(TChange what) override;

private:
  TButton& button_;
  QPushButton& push_;
};
