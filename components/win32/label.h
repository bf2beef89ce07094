#pragma once

#include "components/label.h"
#include "control.h"

// A STATIC control with no background of its own, so the form shows through it.
class Win32LabelPeer final : public Win32ControlPeer {
public:
  Win32LabelPeer(TLabel& label, Win32FormPeer& form);

  void changed(TChange what) override;
  std::optional<LRESULT> colors(HDC dc) override;
  [[nodiscard]] const TControl* namedControl() const override { return label_.focusControl(); }

private:
  // A transparent control cannot erase its old text itself; the form repaints behind it.
  void redrawBackground() const;

  TLabel& label_;
};
