// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "label.h"

#include "font.h"
#include "form.h"

namespace {
// Shows a label as a QLabel that takes its text, font, colour and alignment from the component,
// one notified change at a time, and leaves the shared properties to mirror().
Qt::Alignment toQtAlignment(TAlignment alignment) {
  switch (alignment) {
  case TAlignment::Center:
    return Qt::AlignTop | Qt::AlignHCenter;
  case TAlignment::RightJustify:
    return Qt::AlignTop | Qt::AlignRight;
  case TAlignment::LeftJustify:
    break;
  }
  // Left-justified text arrives here through the break.
  return Qt::AlignTop | Qt::AlignLeft;
}
}  // namespace

QtLabelPeer::QtLabelPeer(TLabel& label, QtFormPeer& form)
    : QtControlPeer(label, std::make_unique<QLabel>(&form.window())),
      label_(label),
      text_(static_cast<QLabel&>(widget())) {
  // Without this, QLabel would guess the format and could render a caption that looks like markup.
  text_.setTextFormat(Qt::PlainText);
  text_.setWordWrap(false);
  // Replaces the policy the base constructor derived from the tab order, so a click never focuses
  // a label.
  text_.setFocusPolicy(Qt::NoFocus);
}

void QtLabelPeer::changed(TChange what) {
  switch (what) {
  case TChange::Bounds:
  case TChange::Visible:
  case TChange::Enabled:
    mirror(what);
    break;
  case TChange::Caption:
    text_.setText(QString::fromStdString(label_.caption()));
    break;
  case TChange::Font: {
    const TFont& font = label_.font();
    text_.setFont(toQFont(font));
    // The window's own text colour, unless the font has one.
    QPalette palette;
    // The palette starts fresh each time, so going back to clDefault drops an earlier colour.
    if (font.color != clDefault) {
      palette.setColor(QPalette::WindowText, toQColor(font.color));
    }
    text_.setPalette(palette);
    break;
  }
  case TChange::Alignment:
    text_.setAlignment(toQtAlignment(label_.alignment()));
    break;
  case TChange::Range:
  case TChange::Position:
  case TChange::Timer:
    // A label has no range, position, schedule or controls.
    break;
  }
}
