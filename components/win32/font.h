// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "components/font.h"

#include <windows.h>

#include <memory>
#include <type_traits>

// A stored colour as GDI takes it; clDefault is the text colour of the system.
COLORREF toColorRef(TColor color);

// A GDI font owned by the peer whose control shows it, made from the component's font at
// the window's dots per inch; "default" starts from the system's message font at that scale.
class Win32Font {
public:
  Win32Font(const TFont& font, UINT dpi);

  [[nodiscard]] HFONT handle() const { return handle_.get(); }

private:
  struct Deleter {
    void operator()(HFONT font) const { DeleteObject(font); }
  };
  std::unique_ptr<std::remove_pointer_t<HFONT>, Deleter> handle_;
};
