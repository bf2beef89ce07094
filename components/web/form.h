// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/form.h"

// A window on the page, which the page keeps (page-windows.js) by this peer's address; its
// controls are put in it, and its close box closes the form (zapovik_window_closed).
class WebFormPeer final : public TFormPeer {
public:
  explicit WebFormPeer(TForm& form);
  ~WebFormPeer() override;

  void changed(TChange what) override;
  void controlsMade() override;
  void closed() const;

private:
  void applyTabOrder();
  void applyNamingLabels() const;

  TForm& form_;
  const TControl* firstStop_ = nullptr;
};
