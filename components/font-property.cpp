// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "font-property.h"

#include "layout/property.h"

#include <array>
#include <string_view>

namespace {
using namespace std::string_view_literals;

// Translates the "Font." properties of a layout into fields of a TFont. The tables pair the stored
// words with their values, and assignFontProperty() picks the field by the part of the name after
// the prefix.
constexpr std::array<std::pair<std::string_view, TColor>, 4> colors{{
    {"clDefault", clDefault},
    {"clBlack", clBlack},
    {"clRed", clRed},
    {"clGray", clGray},
}};

constexpr std::array<std::pair<std::string_view, TFontCharSet>, 3> charSets{{
    {"ANSI_CHARSET", TFontCharSet::Ansi},
    {"DEFAULT_CHARSET", TFontCharSet::Default},
    {"RUSSIAN_CHARSET", TFontCharSet::Russian},
}};

constexpr std::array<std::pair<std::string_view, TFontQuality>, 2> qualities{{
    {"fqDefault", TFontQuality::Default},
    {"fqDraft", TFontQuality::Draft},
}};

constexpr std::array<std::pair<std::string_view, TFontPitch>, 3> pitches{{
    {"fpDefault", TFontPitch::Default},
    {"fpVariable", TFontPitch::Variable},
    {"fpFixed", TFontPitch::Fixed},
}};

constexpr std::array styles{"fsBold"sv};
}  // namespace

void assignFontProperty(TFont& font, const TLayoutProperty& property) {
  // The prefix is cut off without a check, so the caller must have matched it: "Font.Height"
  // becomes "Height".
  const std::string_view name = std::string_view(property.name()).substr(std::string_view("Font.").size());
  if (name == "Name") {
    font.name = property.asString();
    // The empty name is already in the font when this throws; TControl::assign() passes a copy, so
    // the control's own font stays as it was.
    if (font.name.empty()) {
      throw property.error("a font needs a name");
    }
  } else if (name == "Height") {
    font.height = property.asInteger(-1000, 1000);
  } else if (name == "Style") {
    // With fsBold as the one listed style, a set that is not empty means bold. A second style in
    // the list would need a test of its own.
    font.bold = !property.asSet(styles).empty();
  } else if (name == "Color") {
    font.color = property.asEnum<TColor>(colors);
  } else if (name == "CharSet") {
    font.charSet = property.asEnum<TFontCharSet>(charSets);
  } else if (name == "Quality") {
    font.quality = property.asEnum<TFontQuality>(qualities);
  } else if (name == "Pitch") {
    font.pitch = property.asEnum<TFontPitch>(pitches);
  } else {
    throw property.error("unknown font property");
  }
}
