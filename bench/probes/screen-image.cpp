// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "screen-image.h"

#include <X11/Xutil.h>

#include <cstring>
#include <memory>
#include <stdexcept>

// Copies a rectangle of the root window into a packed, row-by-row pixel vector and compares such
// copies. Pixels are looked up by root-window coordinates, so images with different origins can be
// compared at the same screen point.
ScreenImage ScreenImage::grab(const XConnection& connection, ScreenRect rect) {
  // XDestroyImage is a macro, so it needs a wrapper to be a deleter.
  const auto destroy = [](XImage* image) { XDestroyImage(image); };
  const std::unique_ptr<XImage, decltype(destroy)> image(
      XGetImage(connection.display(), connection.root(), rect.x, rect.y, static_cast<unsigned>(rect.width),
                static_cast<unsigned>(rect.height), AllPlanes, ZPixmap),
      destroy);
  if (!image) {
    throw std::runtime_error("XGetImage failed: the rectangle is not on the screen");
  }
  // The copy below takes four bytes for each pixel, so another pixel size would be misread.
  if (image->bits_per_pixel != 32) {
    throw std::runtime_error("the probes need a 24- or 32-bit screen (start Xvfb with -screen 0 WxHx24)");
  }
  ScreenImage result;
  result.rect_ = rect;
  result.pixels_.resize(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height));
  const std::size_t rowBytes = static_cast<std::size_t>(rect.width) * sizeof(std::uint32_t);
  // Rows are copied one at a time because bytes_per_line may include padding, which pixels_ does
  // not hold.
  for (int row = 0; row < rect.height; ++row) {
    std::memcpy(&result.pixels_[static_cast<std::size_t>(row) * static_cast<std::size_t>(rect.width)],
                image->data + static_cast<std::ptrdiff_t>(row) * image->bytes_per_line, rowBytes);
  }
  return result;
}

// The point must lie inside rect_. With an origin of 16, 55 and a width of 466, the point 18, 56
// is at index 1 * 466 + 2 = 468.
std::uint32_t ScreenImage::pixel(int x, int y) const {
  return pixels_[static_cast<std::size_t>(y - rect_.y) * static_cast<std::size_t>(rect_.width) +
                 static_cast<std::size_t>(x - rect_.x)];
}

double ScreenImage::changedShare(const ScreenImage& before) const {
  std::size_t changed = 0;
  for (int y = rect_.y; y < rect_.y + rect_.height; ++y) {
    for (int x = rect_.x; x < rect_.x + rect_.width; ++x) {
      changed += pixel(x, y) != before.pixel(x, y) ? 1 : 0;
    }
  }
  // An empty image counts as unchanged, which also avoids dividing zero by zero.
  return pixels_.empty() ? 0.0 : static_cast<double>(changed) / static_cast<double>(pixels_.size());
}
