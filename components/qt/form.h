#pragma once

#include "components/form.h"

#include <QWidget>

#include <memory>
#include <vector>

class QtFormWindow;

class QtFormPeer final : public TPeer {
public:
  explicit QtFormPeer(TForm& form);
  ~QtFormPeer() override;

  [[nodiscard]] QWidget& window() const;
  // Child controls announce themselves, so the form can set the keyboard's tab order.
  void addControl(const TControl& control, QWidget& widget);

  void changed(TChange what) override;

private:
  void applyTabOrder();

  TForm& form_;
  std::unique_ptr<QtFormWindow> window_;
  std::vector<std::pair<const TControl*, QWidget*>> controls_;
};
