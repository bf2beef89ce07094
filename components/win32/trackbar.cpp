// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "trackbar.h"

#include <commctrl.h>

Win32TrackBarPeer::Win32TrackBarPeer(TTrackBar& trackBar, Win32Parent& parent)
    : Win32ControlPeer(trackBar, parent, TRACKBAR_CLASSW, TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM), trackBar_(trackBar) {
  SendMessageW(window(), TBM_SETTICFREQ, TTrackBar::frequency, 0);
  SendMessageW(window(), TBM_SETLINESIZE, 0, TTrackBar::lineSize);
  SendMessageW(window(), TBM_SETPAGESIZE, 0, TTrackBar::pageSize);
}

void Win32TrackBarPeer::changed(TChange what) {
  // Setting the position by message sends no WM_HSCROLL, so mirroring the component's own
  // change never comes back as a move by the user.
  switch (what) {
  case TChange::Bounds:
  case TChange::Visible:
  case TChange::Enabled:
    mirror(what);
    break;
  case TChange::Range:
  case TChange::Position:
    SendMessageW(window(), TBM_SETRANGE, TRUE, MAKELPARAM(trackBar_.min(), trackBar_.max()));
    SendMessageW(window(), TBM_SETPOS, TRUE, trackBar_.position());
    break;
  case TChange::Caption:
  case TChange::Font:
  case TChange::Alignment:
  case TChange::Timer:
    // The slider shows no text, and has no schedule or controls.
    break;
  }
}

void Win32TrackBarPeer::scrolled() {
  // The user's moves go to the component, which raises the change event.
  trackBar_.setPosition(static_cast<int>(SendMessageW(window(), TBM_GETPOS, 0, 0)));
}
