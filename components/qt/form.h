// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/form.h"
#include "components/label.h"

#include <QLabel>

#include <QWidget>

#include <memory>
#include <vector>

class QtFormWindow;

class QtFormPeer final : public TPeer {
public:
  // The main form names the application.
  QtFormPeer(TForm& form, bool main);
  ~QtFormPeer() override;

  [[nodiscard]] QWidget& window() const;
  // Child controls announce themselves, so the form can set the keyboard's tab order.
  void addControl(const TControl& control, QWidget& widget);
  // A label that names another control becomes its buddy, which gives screen readers its name.
  void addNamingLabel(const TLabel& label, QLabel& widget);

  void changed(TChange what) override;

private:
  void applyTabOrder();
  void applyNamingLabels();

  TForm& form_;
  bool main_;
  std::unique_ptr<QtFormWindow> window_;
  std::vector<std::pair<const TControl*, QWidget*>> controls_;
  std::vector<std::pair<const TLabel*, QLabel*>> namingLabels_;
};
