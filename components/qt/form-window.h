// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/form.h"

#include <QCloseEvent>
#include <QWidget>

// A form's top-level window. The window system's close (title-bar button, window manager)
// closes the form.
class QtFormWindow final : public QWidget {
public:
  explicit QtFormWindow(TForm& form) : form_(form) {}

protected:
  void closeEvent(QCloseEvent* event) override {
    form_.close();
    event->accept();
  }

private:
  TForm& form_;
};
