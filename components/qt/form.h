// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/form.h"

#include <QWidget>

#include <memory>

class QtFormWindow;

class QtFormPeer final : public TFormPeer {
public:
  // The main form names the application.
  QtFormPeer(TForm& form, bool main);
  ~QtFormPeer() override;

  [[nodiscard]] QWidget& window() const;

  void changed(TChange what) override;
  void controlsMade() override;

private:
  void applyTabOrder();
  void applyNamingLabels();

  TForm& form_;
  bool main_;
  std::unique_ptr<QtFormWindow> window_;
};
