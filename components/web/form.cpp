// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// A form's peer: its window, through the page side of the windows (page-windows.js), the
// close the page gives it back, and its controls' tab order and names.

#include "form.h"

#include "control.h"
#include "font.h"
#include "label.h"

#include <emscripten.h>

// Each hands plain values to the page side of the windows (page-windows.js).
EM_JS(void, webMakeWindow, (const WebFormPeer* peer, bool namesThePage), { ZapovikWindows.make(peer, namesThePage); });
EM_JS(void, webDestroyWindow, (const WebFormPeer* peer), { ZapovikWindows.destroy(peer); });
EM_JS(void, webSetWindowCaption, (const WebFormPeer* peer, const char* text),
      { ZapovikWindows.setCaption(peer, UTF8ToString(text)); });
EM_JS(void, webSetWindowBounds, (const WebFormPeer* peer, int left, int top, int width, int height),
      { ZapovikWindows.setBounds(peer, left, top, width, height); });
EM_JS(void, webSetWindowVisible, (const WebFormPeer* peer, bool visible),
      { ZapovikWindows.setVisible(peer, visible); });
EM_JS(void, webSetWindowEnabled, (const WebFormPeer* peer, bool enabled),
      { ZapovikWindows.setEnabled(peer, enabled); });
EM_JS(void, webSetWindowFont, (const WebFormPeer* peer, const char* family),
      { ZapovikWindows.setFont(peer, UTF8ToString(family)); });

// The page calls this for a click on a window's close box, with the address it has the
// window by.
extern "C" EMSCRIPTEN_KEEPALIVE void zapovik_window_closed(const WebFormPeer* window) { window->closed(); }

WebFormPeer::WebFormPeer(TForm& form) : form_(form) {
  usePageFontStandIns(form.fontStandIns());
  // The main form's caption is the page's title.
  webMakeWindow(this, form.isMainForm());
}

WebFormPeer::~WebFormPeer() { webDestroyWindow(this); }

void WebFormPeer::closed() const { form_.close(); }

void WebFormPeer::changed(TChange what) {
  switch (what) {
  case TChange::Caption:
    webSetWindowCaption(this, form_.caption().c_str());
    break;
  case TChange::Bounds: {
    const TBounds& bounds = form_.bounds();
    webSetWindowBounds(this, bounds.left, bounds.top, bounds.width, bounds.height);
    break;
  }
  case TChange::Visible:
    webSetWindowVisible(this, form_.visible());
    if (form_.visible() && firstStop_ != nullptr) {
      peerOf(*firstStop_).focus();
    }
    break;
  case TChange::Enabled:
    webSetWindowEnabled(this, form_.enabled());
    break;
  case TChange::Font:
    // The title bar's; each control that takes the form's font is told by its component.
    webSetWindowFont(this, toWebFontStyle(form_.font()).family.c_str());
    break;
  case TChange::Alignment:
  case TChange::Range:
  case TChange::Position:
  case TChange::Timer:
    // A form has no alignment, range, position or schedule.
    break;
  }
}

void WebFormPeer::controlsMade() {
  applyTabOrder();
  applyNamingLabels();
}

void WebFormPeer::applyTabOrder() {
  // Tab follows the order of the elements in the page, so the tab stops are put in that order.
  const std::vector<const TControl*> stops = form_.tabStops();
  for (const TControl* stop : stops) {
    peerOf(*stop).moveToEnd();
  }
  firstStop_ = stops.empty() ? nullptr : stops.front();
}

void WebFormPeer::applyNamingLabels() const {
  // A label that names another control becomes the control's <label>.
  for (const TLabel* label : form_.namingLabels()) {
    static_cast<const WebLabelPeer&>(peerOf(*label)).nameControl(peerOf(*label->focusControl()));
  }
}
