// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "form.h"

#include "font.h"
#include "form-window.h"

#include <QApplication>

#include <algorithm>

QtFormPeer::QtFormPeer(TForm& form, bool main)
    : form_(form), main_(main), window_(std::make_unique<QtFormWindow>(form)) {
  window_->setFont(toQFont(form.font()));
  for (const TChange what : {TChange::Caption, TChange::Bounds, TChange::Enabled}) {
    changed(what);
  }
}

QtFormPeer::~QtFormPeer() = default;

QWidget& QtFormPeer::window() const { return *window_; }

void QtFormPeer::addControl(const TControl& control, QWidget& widget) { controls_.emplace_back(&control, &widget); }

void QtFormPeer::addNamingLabel(const TLabel& label, QLabel& widget) { namingLabels_.emplace_back(&label, &widget); }

void QtFormPeer::changed(TChange what) {
  switch (what) {
  case TChange::Caption:
    window_->setWindowTitle(QString::fromStdString(form_.caption()));
    // The program goes by its main window's caption: in screen readers and task lists.
    if (main_) {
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
  case TChange::TabOrder:
    applyTabOrder();
    applyNamingLabels();
    break;
  default:
    break;
  }
}

void QtFormPeer::applyTabOrder() {
  std::vector<std::pair<const TControl*, QWidget*>> stops;
  std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(stops),
               [](const auto& entry) { return entry.first->tabOrder() >= 0; });
  std::stable_sort(stops.begin(), stops.end(),
                   [](const auto& a, const auto& b) { return a.first->tabOrder() < b.first->tabOrder(); });
  for (std::size_t i = 1; i < stops.size(); ++i) {
    QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
  }
  if (!stops.empty()) {
    stops.front().second->setFocus();
  }
}

void QtFormPeer::applyNamingLabels() {
  for (const auto& [label, widget] : namingLabels_) {
    for (const auto& [control, controlWidget] : controls_) {
      if (control == label->focusControl()) {
        widget->setBuddy(controlWidget);
      }
    }
  }
}
