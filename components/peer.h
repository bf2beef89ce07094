// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

// What changed on a component, so that its native peer re-reads just that.
enum class TChange {
  Bounds,
  Visible,
  Enabled,
  Caption,
  Font,
  Alignment,
  Range,
  Position,
  Timer,
  TabOrder,
};

// The native counterpart of a component, made by a backend once the form is shown.
class TPeer {
public:
  TPeer() = default;
  TPeer(const TPeer&) = delete;
  TPeer& operator=(const TPeer&) = delete;
  virtual ~TPeer() = default;

  virtual void changed(TChange what) = 0;
};
