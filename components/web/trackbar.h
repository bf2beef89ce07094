// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/trackbar.h"
#include "control.h"

class WebFormPeer;

// An <input type=range>, ticks at every position; the page keys move it by the page size.
class WebTrackBarPeer final : public WebControlPeer {
public:
  WebTrackBarPeer(TTrackBar& trackBar, WebFormPeer& form);

  void changed(TChange what) override;

private:
  TTrackBar& trackBar_;
};
