// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/trackbar.h"
#include "control.h"

#include <QSlider>

// Ties a track bar to a QSlider both ways: changed() mirrors the component, and slider moves set
// its position.
class QtTrackBarPeer final : public QtControlPeer {
public:
  QtTrackBarPeer(TTrackBar& trackBar, QtFormPeer& form);

  void changed(TChange what) override;

private:
  TTrackBar& trackBar_;
  QSlider& slider_;
};
