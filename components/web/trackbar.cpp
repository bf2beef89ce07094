// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "trackbar.h"

#include "form.h"

WebTrackBarPeer::WebTrackBarPeer(TTrackBar& trackBar, WebFormPeer& form)
    : WebControlPeer(trackBar, form.node(), WebControlKind::Range), trackBar_(trackBar) {
  changed(TChange::Range);
  // The user's moves go to the component, which clamps them and raises the change event.
  node().listen([this](int value) { trackBar_.setPosition(value); });
}

void WebTrackBarPeer::changed(TChange what) {
  switch (what) {
  case TChange::Range:
  case TChange::Position:
    // Setting the value from here raises no input event, so no move comes back.
    node().setRange(trackBar_.min(), trackBar_.max(), trackBar_.position(), TTrackBar::lineSize, TTrackBar::pageSize);
    break;
  default:
    WebControlPeer::changed(what);
  }
}
