// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "button.h"

#include "font.h"
#include "form.h"

QtButtonPeer::QtButtonPeer(TButton& button, QtFormPeer& form)
    : QtControlPeer(button, std::make_unique<QPushButton>(&form.window())),
      button_(button),
      push_(static_cast<QPushButton&>(widget())) {
  // Enter presses the focused button too, as on the desktops the program comes from.
  push_.setAutoDefault(true);
  QObject::connect(&push_, &QPushButton::clicked, [this] { button_.click(); });
}

void QtButtonPeer::changed(TChange what) {
  switch (what) {
  case TChange::Bounds:
  case TChange::Visible:
  case TChange::Enabled:
    mirror(what);
    break;
  case TChange::Caption:
    push_.setText(QString::fromStdString(button_.caption()));
    break;
  case TChange::Font:
    push_.setFont(toQFont(button_.font()));
    break;
  case TChange::Alignment:
  case TChange::Range:
  case TChange::Position:
  case TChange::Timer:
    // A button has no alignment, range, position, schedule or controls.
    break;
  }
}
