// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/timer.h"

// Sets browser timeouts for each tick's due time, so ticks never drift: the k-th comes at
// k intervals after the timer was enabled. A long wait is cut into shorter ones that each
// end before the due time, as a browser may hold a timeout back (timer.cpp). The page keeps
// the timeout (page-timers.js) by this peer's address, and gives its expiry to the peer
// (zapovik_timer_expired).
class WebTimerPeer final : public TPeer {
public:
  explicit WebTimerPeer(TTimer& timer);
  ~WebTimerPeer() override;

  void changed(TChange what) override;
  void expired() const;

private:
  void arm() const;

  TTimer& timer_;
};
