// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "button.h"

#include "backend.h"
#include "handler-lookup.h"
#include "layout/property.h"

// Runs the click handler only while the button is both enabled and visible, keeps two layout
// properties itself and passes the rest to TControl. Realizing needs a non-null parent, which is
// dereferenced unchecked.
void TButton::click() {
  if (enabled() && visible()) {
    onClick_(*this);
  }
}

void TButton::assign(const TLayoutProperty& property, const THandlerLookup& handlers) {
  if (property.name() == "OnClick") {
    setOnClick(handlers.handlerFor(property));
  } else if (property.name() == "Default") {
    default_ = property.asBoolean();
  } else {
    TControl::assign(property, handlers);
  }
}

void TButton::realize(TBackend& backend, TFormPeer* parent) {
  attachPeer(backend.createPeer(*this, *parent));
}
