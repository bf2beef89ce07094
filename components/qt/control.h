// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/control.h"

#include <QWidget>

// Mirrors what every control shares (place, visibility, enabled state) onto its widget.
void applyControlChange(const TControl& control, QWidget& widget, TChange what);
void applyControlState(const TControl& control, QWidget& widget);
