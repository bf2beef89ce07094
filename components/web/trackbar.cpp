// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "trackbar.h"

#include "control.h"
#include "form.h"

WebTrackBarPeer::WebTrackBarPeer(TTrackBar& trackBar, WebFormPeer& form)
    : trackBar_(trackBar), node_(WebNode::control(form.node(), WebControlKind::Range, trackBar.name())) {
  changed(TChange::Range);
  applyControlState(trackBar, node_);
  // The user's moves go to the component, which clamps them and raises the change event.
  node_.listen([this](int value) { trackBar_.setPosition(value); });
  form.addControl(trackBar, node_);
}

void WebTrackBarPeer::changed(TChange what) {
  switch (what) {
  case TChange::Range:
  case TChange::Position:
    // Setting the value from here raises no input event, so no move comes back.
    node_.setRange(trackBar_.min(), trackBar_.max(), trackBar_.position(), TTrackBar::lineSize, TTrackBar::pageSize);
    break;
  default:
    applyControlChange(trackBar_, node_, what);
  }
}
