// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "control.h"

// Holds what the peers of all control kinds share: it sets up the widget from the component, then
// copies one property at a time when a derived peer passes a change to mirror().
QtControlPeer::QtControlPeer(const TControl& control, std::unique_ptr<QWidget> widget)
    : control_(control), widget_(std::move(widget)) {
  widget_->setObjectName(QString::fromStdString(control.name()));
  // A negative tab order leaves the widget out of the Tab chain, though a click can still focus
  // it.
  widget_->setFocusPolicy(control.tabOrder() >= 0 ? Qt::StrongFocus : Qt::ClickFocus);
}

void QtControlPeer::mirror(TChange what) {
  switch (what) {
  case TChange::Bounds: {
    const TBounds& bounds = control_.bounds();
    widget_->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    break;
  }
  case TChange::Visible:
    widget_->setVisible(control_.visible());
    break;
  case TChange::Enabled:
    widget_->setEnabled(control_.enabled());
    break;
  case TChange::Caption:
  case TChange::Font:
  case TChange::Alignment:
  case TChange::Range:
  case TChange::Position:
  case TChange::Timer:
    // Not what every control shares: the peer of each kind shows those it has.
    break;
  }
}

// The cast is unchecked: the control must already have its peer.
QWidget& widgetOf(const TControl& control) { return static_cast<const QtControlPeer&>(*control.peer()).widget(); }
