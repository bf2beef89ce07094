// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/label.h"

#include <QLabel>

#include <memory>

class QtFormPeer;

class QtLabelPeer final : public TPeer {
public:
  QtLabelPeer(TLabel& label, QtFormPeer& form);

  [[nodiscard]] QLabel& widget() const { return *widget_; }
  void changed(TChange what) override;

private:
  TLabel& label_;
  std::unique_ptr<QLabel> widget_;
};
