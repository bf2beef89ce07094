#include "label.h"

#include "form.h"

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

Win32LabelPeer::Win32LabelPeer(TLabel& label, Win32FormPeer& form)
    : Win32ControlPeer(label, form, L"STATIC", labelStyle | alignmentStyle(label.alignment())), label_(label) {
  SetWindowSubclass(window(), eraseBackground, subclassId, 0);
}

Win32LabelPeer::~Win32LabelPeer() { RemoveWindowSubclass(window(), eraseBackground, subclassId); }

void Win32LabelPeer::changed(TChange what) {
  // A shown label changes unseen and is then painted once, background and text together:
  // the control would otherwise draw its new text over the old at once.
  const bool shown = what != TChange::Visible && IsWindowVisible(window()) != FALSE;
  if (shown) {
    SendMessageW(window(), WM_SETREDRAW, FALSE, 0);
  }
  if (what == TChange::Alignment) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window(), GWL_STYLE));
    const DWORD kept = style & ~static_cast<DWORD>(SS_TYPEMASK);
    SetWindowLongPtrW(window(), GWL_STYLE, static_cast<LONG_PTR>(kept | alignmentStyle(label_.alignment())));
  } else {
    Win32ControlPeer::changed(what);
  }
  if (shown) {
    SendMessageW(window(), WM_SETREDRAW, TRUE, 0);
    RedrawWindow(window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
}

std::optional<LRESULT> Win32LabelPeer::colors(HDC dc) {
  SetTextColor(dc, toColorRef(label_.font().color));
  SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
}

LRESULT CALLBACK Win32LabelPeer::eraseBackground(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                 DWORD_PTR) {
  if (message != WM_ERASEBKGND) {
    return DefSubclassProc(window, message, wParam, lParam);
  }
  // The form's own background, in the same paint as the text, so that the two reach the screen together.
  RECT area;
  GetClientRect(window, &area);
  const auto brush = reinterpret_cast<HBRUSH>(GetClassLongPtrW(GetParent(window), GCLP_HBRBACKGROUND));
  FillRect(reinterpret_cast<HDC>(wParam), &area, brush);
  return 1;
}
