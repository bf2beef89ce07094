// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// A slider's peer: its range and position, and the moves the page gives it back.

#include "trackbar.h"

#include <emscripten.h>

// The page side of the slider is that of every control (page-controls.js).
EM_JS(void, webSetSliderRange, (const WebControlPeer* peer, int min, int max, int position, int lineSize, int pageSize),
      { ZapovikControls.setRange(peer, min, max, position, lineSize, pageSize); });

// The page calls this for each move of a slider by the user, with the address it has the
// slider by.
extern "C" EMSCRIPTEN_KEEPALIVE void zapovik_slider_moved(const WebControlPeer* slider, int position) {
  static_cast<const WebTrackBarPeer*>(slider)->moved(position);
}

WebTrackBarPeer::WebTrackBarPeer(TTrackBar& trackBar, const WebFormPeer& form)
    : WebControlPeer(trackBar, form, WebControlKind::Range), trackBar_(trackBar) {}

// The component clamps the move and raises the change event.
void WebTrackBarPeer::moved(int position) const { trackBar_.setPosition(position); }

void WebTrackBarPeer::changed(TChange what) {
  switch (what) {
  case TChange::Bounds:
  case TChange::Visible:
  case TChange::Enabled:
    mirror(what);
    break;
  case TChange::Range:
  case TChange::Position:
    // Setting the value from here raises no input event, so no move comes back.
    webSetSliderRange(this, trackBar_.min(), trackBar_.max(), trackBar_.position(), TTrackBar::lineSize,
                      TTrackBar::pageSize);
    break;
  case TChange::Caption:
  case TChange::Font:
  case TChange::Alignment:
  case TChange::Timer:
    // The slider shows no text, and has no schedule or controls.
    break;
  }
}
