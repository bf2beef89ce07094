// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/timer.h"

// Sets browser timeouts for each tick's due time, so ticks never drift: the k-th comes at
// k intervals after the timer was enabled. A long wait is cut into shorter ones that each
// end before the due time, as a browser may hold a timeout back (timer.cpp).
class WebTimerPeer final : public TPeer {
public:
  explicit WebTimerPeer(TTimer& timer);
  ~WebTimerPeer() override;

  void changed(TChange what) override;

private:
  void arm();

  TTimer& timer_;
  // The page's timer, known to it by number.
  int id_;
};
