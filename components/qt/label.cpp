// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "label.h"

#include "control.h"
#include "font.h"
#include "form.h"

namespace {
Qt::Alignment toQtAlignment(TAlignment alignment) {
  switch (alignment) {
  case TAlignment::Center:
    return Qt::AlignTop | Qt::AlignHCenter;
  case TAlignment::RightJustify:
    return Qt::AlignTop | Qt::AlignRight;
  case TAlignment::LeftJustify:
    break;
  }
  return Qt::AlignTop | Qt::AlignLeft;
}
}  // namespace

QtLabelPeer::QtLabelPeer(TLabel& label, QtFormPeer& form)
    : label_(label), widget_(std::make_unique<QLabel>(&form.window())) {
  widget_->setObjectName(QString::fromStdString(label.name()));
  widget_->setTextFormat(Qt::PlainText);
  widget_->setWordWrap(false);
  widget_->setFocusPolicy(Qt::NoFocus);
  for (const TChange what : {TChange::Caption, TChange::Font, TChange::Alignment}) {
    changed(what);
  }
  applyControlState(label, *widget_);
  form.addControl(label, *widget_);
  if (label.focusControl() != nullptr) {
    form.addNamingLabel(label, *widget_);
  }
}

void QtLabelPeer::changed(TChange what) {
  switch (what) {
  case TChange::Caption:
    widget_->setText(QString::fromStdString(label_.caption()));
    break;
  case TChange::Font: {
    const TFont& font = label_.font();
    widget_->setFont(toQFont(font));
    QPalette palette = widget_->palette();
    if (font.color != clDefault) {
      palette.setColor(QPalette::WindowText, toQColor(font.color));
    }
    widget_->setPalette(palette);
    break;
  }
  case TChange::Alignment:
    widget_->setAlignment(toQtAlignment(label_.alignment()));
    break;
  default:
    applyControlChange(label_, *widget_, what);
  }
}
