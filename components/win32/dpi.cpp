// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "dpi.h"

namespace {
// The functions that know a window's own dots per inch came with Windows 10 (1607); they are
// looked up so that the programs still start on Windows 7 and 8, which have one for the system.
template <class Function>
Function* fromUser32(const char* name) {
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(found));
}

const auto getDpiForWindow = fromUser32<decltype(GetDpiForWindow)>("GetDpiForWindow");
const auto systemParametersInfoForDpi = fromUser32<decltype(SystemParametersInfoForDpi)>("SystemParametersInfoForDpi");
const auto adjustWindowRectExForDpi = fromUser32<decltype(AdjustWindowRectExForDpi)>("AdjustWindowRectExForDpi");

UINT systemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return static_cast<UINT>(dpi);
}
}  // namespace

UINT dpiOfWindow(HWND window) { return getDpiForWindow != nullptr ? getDpiForWindow(window) : systemDpi(); }

LOGFONTW messageFontAt(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  UINT from = layoutDpi;
  if (systemParametersInfoForDpi != nullptr) {
    systemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, layoutDpi);
  } else {
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    from = systemDpi();
  }
  // Scaled from the size the stored boxes were made for, rounded towards zero: the same as
  // Windows' own at its usual scales (9 points is 12 pixels at 96 dpi, 18 at 144), and where
  // the 96-dpi size is itself rounded up (Wine's 8-point Tahoma is 11 pixels, not 10.7),
  // rounding up again would make a text that just fits its stored box outgrow it by a pixel.
  LOGFONTW& font = metrics.lfMessageFont;
  font.lfHeight = static_cast<LONG>(static_cast<LONGLONG>(font.lfHeight) * dpi / from);
  return font;
}

void frameAround(RECT& client, DWORD style, DWORD extendedStyle, UINT dpi) {
  if (adjustWindowRectExForDpi != nullptr) {
    adjustWindowRectExForDpi(&client, style, FALSE, extendedStyle, dpi);
  } else {
    AdjustWindowRectEx(&client, style, FALSE, extendedStyle);
  }
}
