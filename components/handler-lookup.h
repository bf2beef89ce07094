// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "events.h"

#include <string_view>

class TLayoutProperty;

// Finds the handler a layout names for an event.
class THandlerLookup {
public:
  THandlerLookup() = default;
  THandlerLookup(const THandlerLookup&) = delete;
  THandlerLookup& operator=(const THandlerLookup&) = delete;
  virtual ~THandlerLookup() = default;

  [[nodiscard]] virtual const TNotifyEvent* find(std::string_view handlerName) const = 0;

  // The handler an event property names; throws TLayoutError for a name with none.
  [[nodiscard]] TNotifyEvent handlerFor(const TLayoutProperty& property) const;
};
