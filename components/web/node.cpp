// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#include "node.h"

#include "font.h"

#include <emscripten.h>

#include <string>

// Each shim hands plain values to the page side (page-peers.js), which keeps the nodes.
EM_JS(int, webCreateWindow, (), { return ZapovikWeb.createWindow(); });
// UTF8ToString copies the characters into a JavaScript string before the page side gets them, so a
// pointer has to last only for the call.
EM_JS(int, webCreateControl, (int window, const char* kind, const char* name),
      { return ZapovikWeb.createControl(window, UTF8ToString(kind), UTF8ToString(name)); });
EM_JS(void, webSetText, (int id, const char* text), { ZapovikWeb.setText(id, UTF8ToString(text)); });
EM_JS(void, webSetBounds, (int id, int left, int top, int width, int height),
      { ZapovikWeb.setBounds(id, left, top, width, height); });
EM_JS(void, webSetVisible, (int id, bool visible), { ZapovikWeb.setVisible(id, visible); });
EM_JS(void, webSetEnabled, (int id, bool enabled), { ZapovikWeb.setEnabled(id, enabled); });
EM_JS(void, webSetFont, (int id, const char* family, int height, bool bold, const char* color),
      { ZapovikWeb.setFont(id, UTF8ToString(family), height, bold, UTF8ToString(color)); });
EM_JS(void, webSetAlignment, (int id, const char* alignment),
      { ZapovikWeb.setAlignment(id, UTF8ToString(alignment)); });
EM_JS(void, webSetRange, (int id, int min, int max, int position, int lineSize, int pageSize),
      { ZapovikWeb.setRange(id, min, max, position, lineSize, pageSize); });
EM_JS(void, webNameControl, (int label, int control), { ZapovikWeb.nameControl(label, control); });
EM_JS(void, webMoveToEnd, (int id), { ZapovikWeb.moveToEnd(id); });
EM_JS(void, webFocus, (int id), { ZapovikWeb.focus(id); });

namespace {
// The switch has no default, so a compiler can warn of a kind that is added to the enum but not
// listed here.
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

// The node is built straight in the caller's object, as it has to be with the copy constructor
// deleted.
WebNode WebNode::window() { return WebNode(webCreateWindow()); }

// A string_view need not end in a null character, which the shim relies on, so the name is copied;
// the temporary lives until the call returns.
WebNode WebNode::control(const WebNode& window, WebControlKind kind, std::string_view name) {
  return WebNode(webCreateControl(window.id_, kindName(kind), std::string(name).c_str()));
}

// The handler leaves the table before the page object goes, so an event that still comes with this
// id finds none and is dropped.
WebNode::~WebNode() { destroyPageObject(id_); }

// The table holds one handler for each id: listening again replaces the earlier one.
void WebNode::listen(WebEventHandler handler) const { listenToPageObject(id_, std::move(handler)); }

void WebNode::setText(const std::string& text) const { webSetText(id_, text.c_str()); }

void WebNode::setBounds(const TBounds& bounds) const {
  webSetBounds(id_, bounds.left, bounds.top, bounds.width, bounds.height);
}

void WebNode::setVisible(bool visible) const { webSetVisible(id_, visible); }

void WebNode::setEnabled(bool enabled) const { webSetEnabled(id_, enabled); }

// The local keeps the strings alive while the shim reads them. With a default pixel height of 12,
// a font of height 0 goes out as -12; clDefault goes out as an empty colour.
void WebNode::setFont(const TFont& font) const {
  const WebFontStyle css = toWebFontStyle(font);
  webSetFont(id_, css.family.c_str(), css.height, font.bold, css.color.c_str());
}

void WebNode::setAlignment(std::string_view alignment) const { webSetAlignment(id_, std::string(alignment).c_str()); }

void WebNode::setRange(int min, int max, int position, int lineSize, int pageSize) const {
  webSetRange(id_, min, max, position, lineSize, pageSize);
}

void WebNode::nameControl(const WebNode& control) const { webNameControl(id_, control.id_); }

void WebNode::moveToEnd() const { webMoveToEnd(id_); }

void WebNode::focus() const { webFocus(id_); }
