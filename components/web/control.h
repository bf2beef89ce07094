// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "components/control.h"

class WebFormPeer;

enum class WebControlKind { Label, NamingLabel, Button, Range };

// The element of one control in its form's window, which the page keeps (page-controls.js)
// by this peer's address. It mirrors what every control has: place, visibility, enabled
// state, text and font; the peer of each kind shows the rest.
class WebControlPeer : public TPeer {
public:
  ~WebControlPeer() override;

  // Tab follows the order of the elements in the page, so the form puts its tab stops last,
  // in their order.
  void moveToEnd() const;
  void focus() const;

protected:
  WebControlPeer(const TControl& control, const WebFormPeer& form, WebControlKind kind);

  // Shows one of the changes that every control has, for the peer of its kind.
  void mirror(TChange what) const;

private:
  const TControl& control_;
};

// The peer that shows a realized control.
const WebControlPeer& peerOf(const TControl& control);
