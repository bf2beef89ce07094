// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/trackbar.h"
#include "control.h"

// An <input type=range>, ticks at every position; the page keys move it by the page size.
// The page gives the user's moves to the slider (zapovik_slider_moved).
class WebTrackBarPeer final : public WebControlPeer {
public:
  WebTrackBarPeer(TTrackBar& trackBar, const WebFormPeer& form);

  void changed(TChange what) override;
  void moved(int position) const;

private:
  TTrackBar& trackBar_;
};
