// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/control.h"
#include "node.h"

// Mirrors what every control shares (place, visibility, enabled state) onto its node.
void applyControlChange(const TControl& control, const WebNode& node, TChange what);
void applyControlState(const TControl& control, const WebNode& node);
