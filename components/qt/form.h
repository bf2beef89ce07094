// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/form.h"

#include <QWidget>

#include <memory>

// Shows a form as a window that follows its changes, and links the controls' widgets once they
// exist.
class QtFormWindow;

class QtFormPeer final : public TFormPeer {
public:
  explicit QtFormPeer(TForm& form);
  // Defined where QtFormWindow is complete, as unique_ptr needs to delete it.
  ~QtFormPeer() override;

  [[nodiscard]] QWidget& window() const;

  void changed(TChange what) override;
  void controlsMade() override;

private:
  void applyTabOrder();
  void applyNamingLabels();

  TForm& form_;
  std::unique_ptr<QtFormWindow> window_;
};
