// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/trackbar.h"

#include <QSlider>

#include <memory>

class QtFormPeer;

class QtTrackBarPeer final : public TPeer {
public:
  QtTrackBarPeer(TTrackBar& trackBar, QtFormPeer& form);

  [[nodiscard]] QSlider& widget() const { return *widget_; }
  void changed(TChange what) override;

private:
  TTrackBar& trackBar_;
  std::unique_ptr<QSlider> widget_;
};
