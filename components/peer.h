// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

// What changed on a component, so that its native peer re-reads just that. A peer's switch
// lists every value, with no default, so that a new one stops the build where a peer does
// not say what it does with it.
enum class TChange {
  Bounds,
  Visible,
  Enabled,
  Caption,
  // The control's own font, or its form's, which reaches every control that takes it.
  Font,
  Alignment,
  Range,
  Position,
  Timer,
  // Once on a form, when the peers of all its controls have been made.
  ControlsMade,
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
