// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "handler-lookup.h"

#include "layout/property.h"

// Looks the property's handler name up through find() and returns a copy, which outlives the table
// it came from.
TNotifyEvent THandlerLookup::handlerFor(const TLayoutProperty& property) const {
  const std::string& handlerName = property.asHandlerName();
  const TNotifyEvent* handler = find(handlerName);
  if (handler == nullptr) {
    throw property.error("unknown handler " + handlerName);
  }
  return *handler;
}
