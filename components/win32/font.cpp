// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "font.h"

#include "dpi.h"
#include "text.h"

#include <algorithm>

namespace {
BYTE toPitch(TFontPitch pitch) {
  switch (pitch) {
  case TFontPitch::Variable:
    return VARIABLE_PITCH;
  case TFontPitch::Fixed:
    return FIXED_PITCH;
  case TFontPitch::Default:
    break;
  }
  return DEFAULT_PITCH;
}

// Starts from the system's message font at this scale and replaces only the fields the component
// sets. The sign of the height is kept: a stored -12 at 144 dpi becomes -18, still a character
// height and not a cell height.
LOGFONTW toLogFont(const TFont& font, UINT dpi) {
  LOGFONTW result = messageFontAt(dpi);
  if (font.name != "default") {
    const std::wstring face = widen(font.name);
    // One element stays free for the terminating zero, so a longer name is cut to 31 characters.
    // The fill clears what is left of the system font's name.
    const auto length = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
    std::fill(std::begin(result.lfFaceName), std::end(result.lfFaceName), L'\0');
    std::copy_n(face.begin(), length, result.lfFaceName);
  }
  if (font.height != 0) {
    result.lfHeight = scaledTo(dpi, font.height);
  }
  // Set in either case, so the message font's own weight does not carry over, even for "default".
  result.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  // The stored character set, quality and pitch steer font matching; defaults keep the system font's own.
  if (font.charSet != TFontCharSet::Default) {
    result.lfCharSet = static_cast<BYTE>(font.charSet);
  }
  if (font.quality == TFontQuality::Draft) {
    result.lfQuality = DRAFT_QUALITY;
  }
  if (font.pitch != TFontPitch::Default) {
    result.lfPitchAndFamily = static_cast<BYTE>(toPitch(font.pitch) | FF_DONTCARE);
  }
  return result;
}
}  // namespace

COLORREF toColorRef(TColor color) { return color == clDefault ? GetSysColor(COLOR_WINDOWTEXT) : color; }

Win32Font::Win32Font(const TFont& font, UINT dpi) {
  const LOGFONTW logFont = toLogFont(font, dpi);
  // If no font can be made, the handle stays null and the deleter is not run.
  handle_.reset(CreateFontW(logFont.lfHeight, logFont.lfWidth, logFont.lfEscapement, logFont.lfOrientation,
                            logFont.lfWeight, logFont.lfItalic, logFont.lfUnderline, logFont.lfStrikeOut,
                            logFont.lfCharSet, logFont.lfOutPrecision, logFont.lfClipPrecision, logFont.lfQuality,
                            logFont.lfPitchAndFamily, logFont.lfFaceName));
}
