// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "button.h"

#include "control.h"
#include "font.h"
#include "form.h"

QtButtonPeer::QtButtonPeer(TButton& button, QtFormPeer& form)
    : button_(button), widget_(std::make_unique<QPushButton>(&form.window())) {
  widget_->setObjectName(QString::fromStdString(button.name()));
  widget_->setFocusPolicy(button.tabOrder() >= 0 ? Qt::StrongFocus : Qt::ClickFocus);
  // Enter presses the focused button too, as on the desktops the program comes from.
  widget_->setAutoDefault(true);
  QObject::connect(widget_.get(), &QPushButton::clicked, [this] { button_.click(); });
  for (const TChange what : {TChange::Caption, TChange::Font}) {
    changed(what);
  }
  applyControlState(button, *widget_);
  form.addControl(button, *widget_);
}

void QtButtonPeer::changed(TChange what) {
  switch (what) {
  case TChange::Caption:
    widget_->setText(QString::fromStdString(button_.caption()));
    break;
  case TChange::Font:
    widget_->setFont(toQFont(button_.font()));
    break;
  default:
    applyControlChange(button_, *widget_, what);
  }
}
