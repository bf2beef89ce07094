// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
// The Qt backend's driver: each control's widget found by its object name, which its peer
// sets to the component's name, a form's as the window its controls are in; input through
// QTest, as the window system delivers it to the widget.
#include "driver.h"

#include "components/button.h"
#include "components/form.h"
#include "components/trackbar.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace {

QWidget* findShownWidget(const TControl& control) {
  if (const auto* form = dynamic_cast<const TForm*>(&control)) {
    for (const auto& component : form->components()) {
      if (const auto* child = dynamic_cast<const TControl*>(component.get())) {
        if (QWidget* widget = findShownWidget(*child)) {
          return widget->window();
        }
      }
    }
    return nullptr;
  }
  const QString name = QString::fromStdString(control.name());
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* found = window->findChild<QWidget*>(name)) {
      return found;
    }
  }
  return nullptr;
}

// The control's widget; a control with none fails the case.
QWidget* shownWidget(const TControl& control) {
  QWidget* widget = findShownWidget(control);
  if (widget == nullptr) {
    ADD_FAILURE() << "Qt shows no widget for " << control.name();
  }
  return widget;
}

Qt::Key qtKey(TSliderKey key) {
  static constexpr std::array<std::pair<TSliderKey, Qt::Key>, 6> keys{{
      {TSliderKey::Left, Qt::Key_Left},
      {TSliderKey::Right, Qt::Key_Right},
      {TSliderKey::PageDown, Qt::Key_PageDown},
      {TSliderKey::PageUp, Qt::Key_PageUp},
      {TSliderKey::Home, Qt::Key_Home},
      {TSliderKey::End, Qt::Key_End},
  }};
  for (const auto& [each, qt] : keys) {
    if (each == key) {
      return qt;
    }
  }
  return Qt::Key_unknown;
}

class QtBackendDriver final : public TBackendDriver {
public:
  TBackend& backend() override { return *backend_; }

  std::string shownCaption(const TControl& control) override {
    QWidget* widget = shownWidget(control);
    if (widget == nullptr) {
      return {};
    }
    // Labels and buttons hold their text in the property of that name.
    return (widget->isWindow() ? widget->windowTitle() : widget->property("text").toString()).toStdString();
  }

  bool shownVisible(const TControl& control) override {
    QWidget* widget = shownWidget(control);
    return widget != nullptr && widget->isVisible();
  }

  bool shownEnabled(const TControl& control) override {
    QWidget* widget = shownWidget(control);
    return widget != nullptr && widget->isEnabled();
  }

  int shownPosition(const TTrackBar& slider) override {
    auto* widget = qobject_cast<QAbstractSlider*>(shownWidget(slider));
    if (widget == nullptr) {
      ADD_FAILURE() << slider.name() << " is no slider in Qt";
      return -1;
    }
    return widget->value();
  }

  TShownFont shownFont(const TControl& control) override {
    QWidget* widget = shownWidget(control);
    return widget == nullptr ? TShownFont{} : TShownFont{widget->font().pixelSize(), widget->font().bold()};
  }

  void click(const TButton& button) override {
    if (QWidget* widget = shownWidget(button)) {
      QTest::mouseClick(widget, Qt::LeftButton);
    }
  }

  // The key goes to the widget that has the focus then: the slider, unless it cannot take it.
  void press(const TTrackBar& slider, TSliderKey key) override {
    QWidget* widget = shownWidget(slider);
    if (widget == nullptr) {
      return;
    }
    widget->setFocus(Qt::TabFocusReason);
    QWidget* focused = widget->window()->focusWidget();
    QTest::keyClick(focused != nullptr ? focused : widget->window(), qtKey(key));
  }

  // The window system's close reaches the window through its platform window.
  void closeWindow(const TForm& form) override {
    QWidget* window = shownWidget(form);
    if (window == nullptr) {
      return;
    }
    if (QWindow* handle = window->windowHandle()) {
      handle->close();
    } else {
      window->close();
    }
  }

private:
  std::unique_ptr<TBackend> backend_ = createPlatformBackend("zapovik-qt-tests");
};

}  // namespace

std::unique_ptr<TBackendDriver> createBackendDriver() { return std::make_unique<QtBackendDriver>(); }
