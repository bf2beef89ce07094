// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/trackbar.h"
#include "control.h"

// The common controls' trackbar: ticks below at every position.
class Win32TrackBarPeer final : public Win32ControlPeer {
public:
  Win32TrackBarPeer(TTrackBar& trackBar, Win32Parent& parent);

  void changed(TChange what) override;
  void scrolled() override;

private:
  TTrackBar& trackBar_;
};
