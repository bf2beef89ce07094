// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// What the peer of every control shows, through the page side of the controls
// (page-controls.js).

#include "control.h"

#include "font.h"

#include <emscripten.h>

// Each hands plain values to the page side of the controls (page-controls.js).
// A control's element goes in its window's client area.
EM_JS(void, webMakeControl, (const WebControlPeer* peer, const WebFormPeer* form, const char* kind, const char* name),
      { ZapovikControls.make(peer, ZapovikWindows.client(form), UTF8ToString(kind), UTF8ToString(name)); });
EM_JS(void, webDestroyControl, (const WebControlPeer* peer), { ZapovikControls.destroy(peer); });
EM_JS(void, webSetControlText, (const WebControlPeer* peer, const char* text),
      { ZapovikControls.setText(peer, UTF8ToString(text)); });
EM_JS(void, webSetControlBounds, (const WebControlPeer* peer, int left, int top, int width, int height),
      { ZapovikControls.setBounds(peer, left, top, width, height); });
EM_JS(void, webSetControlVisible, (const WebControlPeer* peer, bool visible),
      { ZapovikControls.setVisible(peer, visible); });
EM_JS(void, webSetControlEnabled, (const WebControlPeer* peer, bool enabled),
      { ZapovikControls.setEnabled(peer, enabled); });
EM_JS(void, webSetControlFont, (const WebControlPeer* peer, const char* family, int height, bool bold, const char* color),
      { ZapovikControls.setFont(peer, UTF8ToString(family), height, bold, UTF8ToString(color)); });
EM_JS(void, webMoveControlToEnd, (const WebControlPeer* peer), { ZapovikControls.moveToEnd(peer); });
EM_JS(void, webFocusControl, (const WebControlPeer* peer), { ZapovikControls.focus(peer); });

namespace {
// The page side picks the element by this string. Label leaves the switch and shares the final
// return, so every path yields a name.
const char* kindName(WebControlKind kind) {
  switch (kind) {
  case WebControlKind::NamingLabel:
    return "namingLabel";
  case WebControlKind::Button:
    return "button";
  case WebControlKind::Range:
    return "range";
  case WebControlKind::Label:
    break;
  }
  return "label";
}
}  // namespace

// The form's peer must have made its window already, as the element goes into that window's client
// area, found by the form peer's address. The name is handed over only here; mirror() has no case
// for it.
WebControlPeer::WebControlPeer(const TControl& control, const WebFormPeer& form, WebControlKind kind)
    : control_(control) {
  webMakeControl(this, &form, kindName(kind), control.name().c_str());
}

// The page knows the element by this address, which a later peer may be given again, so the
// element goes when the peer does.
WebControlPeer::~WebControlPeer() { webDestroyControl(this); }

// The change says only what differs; the value is read from the component, which must therefore
// hold its new state before it tells its peer.
void WebControlPeer::mirror(TChange what) const {
  switch (what) {
  case TChange::Bounds: {
    const TBounds& bounds = control_.bounds();
    webSetControlBounds(this, bounds.left, bounds.top, bounds.width, bounds.height);
    break;
  }
  case TChange::Visible:
    webSetControlVisible(this, control_.visible());
    break;
  case TChange::Enabled:
    webSetControlEnabled(this, control_.enabled());
    break;
  case TChange::Caption:
    webSetControlText(this, control_.caption().c_str());
    break;
  case TChange::Font: {
    // Kept in a local so that both strings outlive the call that takes their pointers. A font
    // height of 0 arrives here as the negated default: with a default of 12 pixels, -12.
    const WebFontStyle css = toWebFontStyle(control_.font());
    webSetControlFont(this, css.family.c_str(), css.height, control_.font().bold, css.color.c_str());
    break;
  }
  case TChange::Alignment:
  case TChange::Range:
  case TChange::Position:
  case TChange::Timer:
    // Not what every control has: the peer of each kind shows those it has.
    break;
  }
}

// Called for each tab stop in turn, this leaves them last and in order: from B, L, A with the
// stops A then B, the page ends with L, A, B.
void WebControlPeer::moveToEnd() const { webMoveControlToEnd(this); }

void WebControlPeer::focus() const { webFocusControl(this); }

// The cast is unchecked: the control must already have its peer, and one made by the web backend.
const WebControlPeer& peerOf(const TControl& control) { return static_cast<const WebControlPeer&>(*control.peer()); }
