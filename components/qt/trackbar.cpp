// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "trackbar.h"

#include "control.h"
#include "form.h"

#include <QSignalBlocker>

QtTrackBarPeer::QtTrackBarPeer(TTrackBar& trackBar, QtFormPeer& form)
    : trackBar_(trackBar), widget_(std::make_unique<QSlider>(Qt::Horizontal, &form.window())) {
  widget_->setObjectName(QString::fromStdString(trackBar.name()));
  widget_->setFocusPolicy(trackBar.tabOrder() >= 0 ? Qt::StrongFocus : Qt::ClickFocus);
  widget_->setTickPosition(QSlider::TicksBelow);
  widget_->setTickInterval(TTrackBar::frequency);
  widget_->setSingleStep(TTrackBar::lineSize);
  widget_->setPageStep(TTrackBar::pageSize);
  changed(TChange::Range);
  applyControlState(trackBar, *widget_);
  // The user's moves go to the component, which raises the change event.
  QObject::connect(widget_.get(), &QSlider::valueChanged, [this](int value) { trackBar_.setPosition(value); });
  form.addControl(trackBar, *widget_);
}

void QtTrackBarPeer::changed(TChange what) {
  // Mirroring the component's own change must not come back as a move by the user.
  const QSignalBlocker blocker(widget_.get());
  switch (what) {
  case TChange::Range:
  case TChange::Position:
    widget_->setRange(trackBar_.min(), trackBar_.max());
    widget_->setValue(trackBar_.position());
    break;
  default:
    applyControlChange(trackBar_, *widget_, what);
  }
}
