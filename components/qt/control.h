// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/control.h"

#include <QWidget>

#include <memory>

class QtFormPeer;

// The widget of one control on its form's window. It carries the component's name, and
// mirrors what every control shares: place, visibility and enabled state.
class QtControlPeer : public TPeer {
public:
  [[nodiscard]] QWidget& widget() const { return *widget_; }

protected:
  QtControlPeer(const TControl& control, std::unique_ptr<QWidget> widget);

  // Shows one of the changes that every control shares, for the peer of its kind.
  void mirror(TChange what);

private:
  const TControl& control_;
  std::unique_ptr<QWidget> widget_;
};

// The widget that shows a realized control.
QWidget& widgetOf(const TControl& control);
