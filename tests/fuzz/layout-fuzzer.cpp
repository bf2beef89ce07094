// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
// Feeds arbitrary text to the layout reader, on the real window class with the most
// fields and handlers. Every fault must come back as a layout error with a message.
#include "components/layout/error.h"
#include "components/layout-reader.h"
#include "window/Unit1.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TForm1 form;
  try {
    readLayout(form, std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const TLayoutError& error) {
    if (std::string_view(error.what()).empty()) {
      std::abort();
    }
  }
  return 0;
}
