// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "label.h"

#include "callback.h"

#include <commctrl.h>

namespace {
DWORD alignmentStyle(TAlignment alignment) {
  switch (alignment) {
  case TAlignment::Center:
    return SS_CENTER;
  case TAlignment::RightJustify:
    return SS_RIGHT;
  case TAlignment::LeftJustify:
    break;
  }
  return SS_LEFTNOWORDWRAP;
}

constexpr DWORD labelStyle = SS_NOPREFIX;
constexpr UINT_PTR subclassId = 1;
}  // namespace

Win32LabelPeer::Win32LabelPeer(TLabel& label, Win32Parent& parent)
    : Win32ControlPeer(label, parent, L"STATIC", labelStyle | alignmentStyle(label.alignment())), label_(label) {
  SetWindowSubclass(window(), paintWhole, subclassId, 0);
}

Win32LabelPeer::~Win32LabelPeer() { RemoveWindowSubclass(window(), paintWhole, subclassId); }

void Win32LabelPeer::changed(TChange what) {
  switch (what) {
  case TChange::Bounds:
  case TChange::Visible:
  case TChange::Enabled:
  case TChange::Caption:
  case TChange::Font:
    mirror(what);
    break;
  case TChange::Alignment: {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window(), GWL_STYLE));
    const DWORD kept = style & ~static_cast<DWORD>(SS_TYPEMASK);
    SetWindowLongPtrW(window(), GWL_STYLE, static_cast<LONG_PTR>(kept | alignmentStyle(label_.alignment())));
    InvalidateRect(window(), nullptr, TRUE);
    break;
  }
  case TChange::Range:
  case TChange::Position:
  case TChange::Timer:
    // A label has no range, position, schedule or controls.
    break;
  }
}

std::optional<LRESULT> Win32LabelPeer::colors(HDC dc) {
  SetTextColor(dc, toColorRef(label_.font().color));
  SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
}

LRESULT CALLBACK Win32LabelPeer::paintWhole(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR) noexcept {
  return fromWin32([&]() -> LRESULT {
    switch (message) {
    case WM_SETTEXT: {
      // The control would draw the new text over the old at once; it is kept for the next
      // paint instead, which starts from a fresh background.
      const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
      InvalidateRect(window, nullptr, TRUE);
      return result;
    }
    case WM_ERASEBKGND: {
      // The form's own background, in the same paint as the text, so that the two reach the screen together.
      RECT area;
      GetClientRect(window, &area);
      const auto brush = reinterpret_cast<HBRUSH>(GetClassLongPtrW(GetParent(window), GCLP_HBRBACKGROUND));
      FillRect(reinterpret_cast<HDC>(wParam), &area, brush);
      return 1;
    }
    default:
      return DefSubclassProc(window, message, wParam, lParam);
    }
  });
}
