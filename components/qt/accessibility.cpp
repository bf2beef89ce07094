// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "form-window.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>

namespace {

// Qt gives a plain top-level widget the role of a client area, which screen readers take
// for a filler inside some other window rather than for a window of its own.
class QtFormAccessible final : public QAccessibleWidget {
public:
  explicit QtFormAccessible(QtFormWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? widget()->windowTitle() : QAccessibleWidget::text(kind);
  }
};

// Qt names the application by its program name; people know it by its display name.
class QtApplicationAccessible final : public QAccessibleApplication {
public:
  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? QGuiApplication::applicationDisplayName() : QAccessibleApplication::text(kind);
  }
};

QAccessibleInterface* createAccessible(const QString&, QObject* object) {
  if (object == qApp) {
    return new QtApplicationAccessible;
  }
  if (auto* window = dynamic_cast<QtFormWindow*>(object)) {
    return new QtFormAccessible(window);
  }
  return nullptr;
}

}  // namespace

void installAccessibility() {
  // Factories installed later are asked first, so this one comes before the toolkit's own.
  QAccessible::installFactory(createAccessible);
}
