// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/button.h"

#include <QPushButton>

#include <memory>

class QtFormPeer;

class QtButtonPeer final : public TPeer {
public:
  QtButtonPeer(TButton& button, QtFormPeer& form);

  [[nodiscard]] QPushButton& widget() const { return *widget_; }
  void changed(TChange what) override;

private:
  TButton& button_;
  std::unique_ptr<QPushButton> widget_;
};
