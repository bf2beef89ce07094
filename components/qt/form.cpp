// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "form.h"

#include "components/label.h"
#include "control.h"
#include "form-window.h"

#include <QApplication>
#include <QLabel>

QtFormPeer::QtFormPeer(TForm& form) : form_(form), window_(std::make_unique<QtFormWindow>(form)) {}

QtFormPeer::~QtFormPeer() = default;

QWidget& QtFormPeer::window() const { return *window_; }

void QtFormPeer::changed(TChange what) {
  switch (what) {
  case TChange::Caption:
    window_->setWindowTitle(QString::fromStdString(form_.caption()));
    // The program goes by its main window's caption: in screen readers and task lists.
    if (form_.isMainForm()) {
      QApplication::setApplicationDisplayName(window_->windowTitle());
    }
    break;
  case TChange::Bounds: {
    const TBounds& bounds = form_.bounds();
    window_->move(bounds.left, bounds.top);
    if (form_.borderStyle() == TFormBorderStyle::Single) {
      window_->setFixedSize(bounds.width, bounds.height);
    } else {
      window_->resize(bounds.width, bounds.height);
    }
    break;
  }
  case TChange::Visible:
    window_->setVisible(form_.visible());
    break;
  case TChange::Enabled:
    window_->setEnabled(form_.enabled());
    break;
  case TChange::Font:
  case TChange::Alignment:
  case TChange::Range:
  case TChange::Position:
  case TChange::Timer:
    // The window draws no text of its own (each control that takes its font is told by its
    // component), and a form has no alignment, range, position or schedule.
    break;
  }
}

void QtFormPeer::controlsMade() {
  applyTabOrder();
  applyNamingLabels();
}

void QtFormPeer::applyTabOrder() {
  const std::vector<const TControl*> stops = form_.tabStops();
  for (std::size_t i = 1; i < stops.size(); ++i) {
    QWidget::setTabOrder(&widgetOf(*stops[i - 1]), &widgetOf(*stops[i]));
  }
  if (!stops.empty()) {
    widgetOf(*stops.front()).setFocus();
  }
}

void QtFormPeer::applyNamingLabels() {
  // The named control becomes the label's buddy, which gives screen readers its name.
  for (const TLabel* label : form_.namingLabels()) {
    static_cast<QLabel&>(widgetOf(*label)).setBuddy(&widgetOf(*label->focusControl()));
  }
}
