// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "x-connection.h"

#include <cstdint>
#include <vector>

// A rectangle of the screen, in root-window coordinates.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The pixels of a screen rectangle as the X server shows them, read with XGetImage on the
// root window: what a viewer sees, whichever client drew it.
class ScreenImage {
public:
  static ScreenImage grab(const XConnection& connection, ScreenRect rect);

  [[nodiscard]] const ScreenRect& rect() const { return rect_; }
  [[nodiscard]] std::uint32_t pixel(int x, int y) const;
  [[nodiscard]] bool samePixels(const ScreenImage& other) const { return pixels_ == other.pixels_; }
  // The share of this image's pixels that differ from the same screen points in `before`,
  // which must cover this image's rectangle.
  [[nodiscard]] double changedShare(const ScreenImage& before) const;

private:
  ScreenRect rect_;
  std::vector<std::uint32_t> pixels_;
};
