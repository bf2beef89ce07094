#include "label.h"

#include "form.h"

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
}  // namespace

Win32LabelPeer::Win32LabelPeer(TLabel& label, Win32FormPeer& form)
    : Win32ControlPeer(label, form, L"STATIC", labelStyle | alignmentStyle(label.alignment())), label_(label) {}

void Win32LabelPeer::changed(TChange what) {
  if (what == TChange::Alignment) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window(), GWL_STYLE));
    const DWORD kept = style & ~static_cast<DWORD>(SS_TYPEMASK);
    SetWindowLongPtrW(window(), GWL_STYLE, static_cast<LONG_PTR>(kept | alignmentStyle(label_.alignment())));
  } else {
    Win32ControlPeer::changed(what);
  }
  redrawBackground();
}

std::optional<LRESULT> Win32LabelPeer::colors(HDC dc) {
  SetTextColor(dc, toColorRef(label_.font().color));
  SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
}

void Win32LabelPeer::redrawBackground() const {
  RECT area;
  GetWindowRect(window(), &area);
  MapWindowPoints(nullptr, form().window(), reinterpret_cast<POINT*>(&area), 2);
  RedrawWindow(form().window(), &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
