// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "font-stand-ins.h"

#include <algorithm>

std::string_view TFontStandIns::familyFor(std::string_view storedName) const {
  const auto found = std::find_if(families.begin(), families.end(),
                                  [storedName](const TFontStandIn& entry) { return entry.storedName == storedName; });
  return found == families.end() ? storedName : found->standIn;
}
