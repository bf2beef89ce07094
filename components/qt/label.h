// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/label.h"
#include "control.h"

#include <QLabel>

// Keeps a QLabel in step with its label component; text_ refers to the base class's widget.
class QtLabelPeer final : public QtControlPeer {
public:
  QtLabelPeer(TLabel& label, QtFormPeer& form);

  void changed(TChange what) override;

private:
  TLabel& label_;
  QLabel& text_;
};
