// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "trackbar.h"

#include "form.h"

#include <QSignalBlocker>

QtTrackBarPeer::QtTrackBarPeer(TTrackBar& trackBar, QtFormPeer& form)
    : QtControlPeer(trackBar, std::make_unique<QSlider>(Qt::Horizontal, &form.window())),
      trackBar_(trackBar),
      slider_(static_cast<QSlider&>(widget())) {
  slider_.setTickPosition(QSlider::TicksBelow);
  slider_.setTickInterval(TTrackBar::frequency);
  slider_.setSingleStep(TTrackBar::lineSize);
  slider_.setPageStep(TTrackBar::pageSize);
  // The user's moves go to the component, which raises the change event.
  QObject::connect(&slider_, &QSlider::valueChanged, [this](int value) { trackBar_.setPosition(value); });
}

void QtTrackBarPeer::changed(TChange what) {
  // Mirroring the component's own change must not come back as a move by the user.
  const QSignalBlocker blocker(slider_);
  switch (what) {
  case TChange::Bounds:
  case TChange::Visible:
  case TChange::Enabled:
    mirror(what);
    break;
  case TChange::Range:
  case TChange::Position:
    slider_.setRange(trackBar_.min(), trackBar_.max());
    slider_.setValue(trackBar_.position());
    break;
  case TChange::Caption:
  case TChange::Font:
  case TChange::Alignment:
  case TChange::Timer:
    // The slider shows no text, and has no schedule or controls.
    break;
  }
}
