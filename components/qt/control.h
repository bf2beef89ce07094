#pragma once

#include "components/control.h"

#include <QWidget>

// Mirrors what every control shares (place, visibility, enabled state) onto its widget.
void applyControlChange(const TControl& control, QWidget& widget, TChange what);
void applyControlState(const TControl& control, QWidget& widget);
