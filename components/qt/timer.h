// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/timer.h"

#include <QTimer>

// One precise single shot, armed for each tick's due time, so ticks never drift.
class QtTimerPeer final : public TPeer {
public:
  explicit QtTimerPeer(TTimer& timer);

  void changed(TChange what) override;

private:
  void arm();

  TTimer& timer_;
  QTimer shot_;
};
