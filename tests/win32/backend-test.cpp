// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "backend/loop-fixture.h"
#include "components/win32/control.h"
#include "components/win32/form.h"
#include "components/win32/text.h"
#include "components/win32/timer.h"
#include "support/program-form.h"
#include "window/Unit1.h"

#include <commctrl.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// A child's place in its parent's client area.
TBounds boundsOf(HWND child) {
  RECT area;
  GetWindowRect(child, &area);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&area), 2);
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

LOGFONTW fontOf(HWND window) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font;
}

// The display's dots per inch that the test is run at, as its Wine prefix was made.
UINT displayDpi() {
  const char* dpi = std::getenv("ZAPOVIK_TEST_DPI");
  return dpi == nullptr ? 96 : static_cast<UINT>(std::atoi(dpi));
}

// A length of the stored 96-dpi layout at the given dots per inch.
int at(UINT dpi, int stored) { return MulDiv(stored, static_cast<int>(dpi), 96); }

TBounds at(UINT dpi, const TBounds& stored) {
  return {at(dpi, stored.left), at(dpi, stored.top), at(dpi, stored.width), at(dpi, stored.height)};
}

// The desktop's message font: the face and character set of the controls without a font of their own.
LOGFONTW messageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return metrics.lfMessageFont;
}

// The message font's height that the tests' Wine prefixes must show at each scale, as
// measured there: 8-point Tahoma is 11 pixels at the layout's 96 dpi (Wine rounds 10.7 up),
// and larger scales keep it in proportion to the boxes, rounded down, so that a text that
// fits its box at 96 dpi fits it at every scale.
LONG messageFontHeight(UINT dpi) {
  constexpr std::pair<UINT, LONG> measured[] = {{96, -11}, {120, -13}, {144, -16}, {192, -22}};
  for (const auto& [at, height] : measured) {
    if (at == dpi) {
      return height;
    }
  }
  ADD_FAILURE() << "no message font height measured at " << dpi << " dpi";
  return 0;
}

LONG_PTR styleOf(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

LRESULT send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendMessageW(window, message, wParam, lParam);
}

// The slider build's window on the Win32 backend, inside the program's real event loop.
class Win32Window : public InTheLoop {
protected:
  void SetUp() override { form = &createProgramForm(*application); }

  [[nodiscard]] HWND mainWindow() const { return dynamic_cast<Win32FormPeer&>(*form->peer()).window(); }

  static HWND windowOf(const TControl* control) { return ::windowOf(*control); }

  // What the window shows of its stored layout, at the given dots per inch.
  void expectTheClientAreaAt(UINT dpi) const;
  void expectTheControlsAt(UINT dpi) const;

  TForm1* form = nullptr;
};

struct StoredLabel {
  const TLabel* label;
  DWORD alignment;
  std::wstring face;
  LONG weight;
  BYTE charSet;
  COLORREF color;
};

void Win32Window::expectTheClientAreaAt(UINT dpi) const {
  RECT client;
  GetClientRect(mainWindow(), &client);
  EXPECT_EQ(client.right, at(dpi, form->bounds().width));
  EXPECT_EQ(client.bottom, at(dpi, form->bounds().height));
}

void Win32Window::expectTheControlsAt(UINT dpi) const {
  for (const auto& component : form->components()) {
    const auto* control = dynamic_cast<const TControl*>(component.get());
    // The timer has no window; the slider shows no text.
    if (control == nullptr) {
      continue;
    }
    SCOPED_TRACE(control->name());
    HWND window = windowOf(control);
    EXPECT_EQ(boundsOf(window), at(dpi, control->bounds()));
    if (control != form->TrackBar1) {
      const int stored = control->font().height;
      EXPECT_EQ(fontOf(window).lfHeight, stored != 0 ? at(dpi, stored) : messageFontHeight(dpi));
    }
  }
}

// What the windows show beyond the contract every backend keeps (tests/backend): the stored
// places, fonts and colours scaled to the display, the styles, and the keyboard's and screen
// readers' order.
TEST_F(Win32Window, TheWindowsTakeTheStoredLayout) {
  runWith([&] {
    HWND main = mainWindow();
    const UINT dpi = displayDpi();
    EXPECT_EQ(GetDpiForWindow(main), dpi);
    // Wine 8 takes PerMonitorV2 as per-monitor awareness without telling the two apart.
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(main)), DPI_AWARENESS_PER_MONITOR_AWARE)
        << "its manifest makes it scale itself, for each monitor";
    expectTheClientAreaAt(dpi);
    expectTheControlsAt(dpi);
    RECT outer;
    GetWindowRect(main, &outer);
    EXPECT_EQ(outer.left, at(dpi, form->bounds().left)) << "the stored place keeps its share of the screen";
    EXPECT_EQ(outer.top, at(dpi, form->bounds().top));
    EXPECT_EQ(styleOf(main) & WS_THICKFRAME, 0) << "the user cannot resize it";
    for (const LONG_PTR part : {WS_CAPTION, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX}) {
      EXPECT_EQ(styleOf(main) & part, part);
    }

    const LOGFONTW message = messageFont();
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const std::vector<StoredLabel> labels{
        {form->Label1, SS_CENTER, L"Arial Black", FW_BOLD, RUSSIAN_CHARSET, text},
        {form->Label2, SS_CENTER, L"Arial Black", FW_BOLD, RUSSIAN_CHARSET, RGB(255, 0, 0)},
        {form->Label3, SS_LEFTNOWORDWRAP, message.lfFaceName, FW_NORMAL, message.lfCharSet, text},
        {form->Label4, SS_CENTER, L"Arial", FW_BOLD, RUSSIAN_CHARSET, RGB(128, 128, 128)},
    };
    HDC dc = CreateCompatibleDC(nullptr);
    HDC screen = GetDC(nullptr);
    HDC canvas = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(canvas, CreateCompatibleBitmap(screen, form->bounds().width, form->bounds().height));
    ReleaseDC(nullptr, screen);
    for (const auto& stored : labels) {
      SCOPED_TRACE(stored.label->name());
      HWND label = windowOf(stored.label);
      EXPECT_EQ(styleOf(label) & SS_TYPEMASK, stored.alignment) << "top-aligned, no word wrap";
      EXPECT_EQ(styleOf(label) & SS_NOPREFIX, SS_NOPREFIX);
      const LOGFONTW font = fontOf(label);
      EXPECT_EQ(std::wstring(font.lfFaceName), stored.face);
      EXPECT_EQ(font.lfWeight, stored.weight);
      EXPECT_EQ(font.lfCharSet, stored.charSet);
      const LRESULT brush = send(main, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label));
      EXPECT_EQ(brush, reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH))) << "labels are transparent";
      EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
      EXPECT_EQ(GetTextColor(dc), stored.color);
      // What shows through is the form's background, which the label paints with its text.
      SetPixel(canvas, 1, 1, RGB(1, 2, 3));
      send(label, WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas));
      EXPECT_EQ(GetPixel(canvas, 1, 1), GetSysColor(COLOR_BTNFACE));
    }
    DeleteObject(SelectObject(canvas, previous));
    DeleteDC(canvas);
    DeleteDC(dc);
    const LOGFONTW stored = fontOf(windowOf(form->Label2));
    EXPECT_EQ(stored.lfQuality, DRAFT_QUALITY);
    EXPECT_EQ(stored.lfPitchAndFamily & 0x3, VARIABLE_PITCH);

    HWND button = windowOf(form->Button1);
    EXPECT_EQ(styleOf(button) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(styleOf(button) & WS_TABSTOP, WS_TABSTOP);
    EXPECT_EQ(std::wstring(fontOf(button).lfFaceName), std::wstring(message.lfFaceName));
    EXPECT_EQ(GetFocus(), button) << "Start has the keyboard first";

    HWND slider = windowOf(form->TrackBar1);
    EXPECT_EQ(styleOf(slider) & (TBS_VERT | TBS_TOP | TBS_AUTOTICKS), TBS_AUTOTICKS) << "horizontal, ticks below";
    EXPECT_EQ(styleOf(slider) & WS_TABSTOP, WS_TABSTOP);
    EXPECT_EQ(send(slider, TBM_GETRANGEMIN), 2);
    EXPECT_EQ(send(slider, TBM_GETRANGEMAX), 20);
    EXPECT_EQ(send(slider, TBM_GETNUMTICS), 19) << "a tick at every position";
    EXPECT_EQ(send(slider, TBM_GETLINESIZE), 1);
    EXPECT_EQ(send(slider, TBM_GETPAGESIZE), 2);
    EXPECT_EQ(GetNextDlgTabItem(main, button, FALSE), slider) << "Tab goes from Start to the slider";
    EXPECT_EQ(GetWindow(slider, GW_HWNDPREV), windowOf(form->Label3)) << "its caption names it for screen readers";
  });
}

TEST_F(Win32Window, AMoveToAMonitorOfAnotherScaleScalesTheWindowAgain) {
  // Wine has one scale for all its monitors and sends no WM_DPICHANGED, so the messages
  // come as Windows sends them when the window crosses to a monitor of another scale: first
  // the question of the size there, then the change with the rectangle it suggests.
  runWith([&] {
    HWND main = mainWindow();
    const UINT start = displayDpi();
    RECT before;
    GetWindowRect(main, &before);
    for (const UINT dpi : {96U, 120U, 144U, 192U, start}) {
      SCOPED_TRACE(dpi);
      SIZE size{};
      EXPECT_TRUE(send(main, WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(&size)));
      RECT suggested{before.left + 40, before.top + 30, before.left + 40 + size.cx, before.top + 30 + size.cy};
      send(main, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
      RECT now;
      GetWindowRect(main, &now);
      EXPECT_TRUE(EqualRect(&now, &suggested)) << "it takes the rectangle Windows suggests";
      expectTheControlsAt(dpi);
    }
    // Wine draws the frame at its own scale only, so the client area is whole at that one.
    expectTheClientAreaAt(start);
  });
}

// The pixels a text paints with the given font and DrawText format, relative to the top left
// of the box it is drawn in: drawn on a larger white canvas, so nothing outside the box is cut.
RECT inkOf(HFONT font, const std::wstring& text, UINT format, const TBounds& box) {
  constexpr int pad = 32;
  HDC screen = GetDC(nullptr);
  HDC canvas = CreateCompatibleDC(screen);
  HGDIOBJ previousBitmap = SelectObject(canvas, CreateCompatibleBitmap(screen, box.width + 2 * pad, box.height + 2 * pad));
  ReleaseDC(nullptr, screen);
  HGDIOBJ previousFont = SelectObject(canvas, font);
  RECT all{0, 0, box.width + 2 * pad, box.height + 2 * pad};
  FillRect(canvas, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(canvas, TRANSPARENT);
  SetTextColor(canvas, RGB(0, 0, 0));
  RECT area{pad, pad, pad + box.width, pad + box.height};
  DrawTextW(canvas, text.c_str(), static_cast<int>(text.size()), &area, format | DT_NOPREFIX | DT_SINGLELINE | DT_NOCLIP);
  RECT ink{all.right, all.bottom, 0, 0};
  for (int y = 0; y < all.bottom; ++y) {
    for (int x = 0; x < all.right; ++x) {
      if (GetPixel(canvas, x, y) != RGB(255, 255, 255)) {
        ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
               std::max<LONG>(ink.bottom, y + 1)};
      }
    }
  }
  SelectObject(canvas, previousFont);
  DeleteObject(SelectObject(canvas, previousBitmap));
  DeleteDC(canvas);
  OffsetRect(&ink, -pad, -pad);
  return ink;
}

TEST_F(Win32Window, EveryTextFitsItsStoredBox) {
  std::vector<std::pair<const TLabel*, std::string>> texts{{form->Label1, form->Label1->caption()},
                                                           {form->Label1, builtInDictation().endMessage},
                                                           {form->Label3, form->Label3->caption()}};
  for (const TDictationWord& word : builtInDictation().words) {
    texts.emplace_back(form->Label2, word.prompt);
  }
  for (int seconds = 2; seconds <= 20; ++seconds) {
    texts.emplace_back(form->Label4, std::to_string(seconds));
  }
  texts.emplace_back(nullptr, form->Button1->caption());
  runWith([&] {
    for (const auto& [label, text] : texts) {
      SCOPED_TRACE(text);
      HWND window = label == nullptr ? windowOf(form->Button1) : windowOf(label);
      // A button's frame and focus rectangle take a few pixels on each side.
      const int margin = label == nullptr ? 4 : 0;
      const auto font = reinterpret_cast<HFONT>(send(window, WM_GETFONT));
      HDC dc = GetDC(window);
      SelectObject(dc, font);
      const std::wstring wide = widen(text);
      SIZE extent;
      GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
      ReleaseDC(window, dc);
      const TBounds box = boundsOf(window);
      EXPECT_LE(extent.cx, box.width - 2 * margin);
      // Up and down, what counts is what the text paints: the font's cell also holds the
      // blank space under the line, which a box of digits may cut without losing a pixel.
      const UINT format = label == nullptr ? DT_CENTER | DT_VCENTER
                          : label->alignment() == TAlignment::Center ? DT_CENTER
                                                                     : DT_LEFT;
      const RECT ink = inkOf(font, wide, format, box);
      EXPECT_GE(ink.left, margin);
      EXPECT_GE(ink.top, margin);
      EXPECT_LE(ink.right, box.width - margin);
      EXPECT_LE(ink.bottom, box.height - margin);
    }
  });
}

TEST_F(Win32Window, TheKeyboardMovesBetweenTheControlsAsInADialog) {
  runWith([&] {
    HWND main = mainWindow();
    HWND button = windowOf(form->Button1);
    HWND slider = windowOf(form->TrackBar1);
    auto press = [](HWND target, WPARAM key) {
      MSG message{target, WM_KEYDOWN, key, 0, 0, {}};
      return IsDialogMessageW(GetAncestor(target, GA_ROOT), &message);
    };
    SetFocus(button);
    EXPECT_TRUE(press(button, VK_TAB));
    EXPECT_EQ(GetFocus(), slider);

    // Enter presses the default button, Start, wherever the focus is.
    EXPECT_TRUE(press(slider, VK_RETURN));
    EXPECT_TRUE(form->Timer1->enabled());
    EXPECT_FALSE(IsWindowEnabled(slider));
    EXPECT_EQ(GetFocus(), main) << "the disabled slider does not keep the keyboard";
  });
}

// The window is hidden at the close (the contract's), and destroyed with its form.
TEST_F(Win32Window, TheWindowGoesWithItsForm) {
  HWND main = nullptr;
  runWith([&] {
    main = mainWindow();
    // The title bar's close button, as the window system sends it.
    send(main, WM_SYSCOMMAND, SC_CLOSE);
  });
  ASSERT_TRUE(form->closed());
  EXPECT_TRUE(IsWindow(main)) << "until its form goes";
  application.reset();
  EXPECT_FALSE(IsWindow(main));
}

// A handler's exception cannot unwind through Win32's own frames, as 32-bit programs unwind
// by tables that Windows' DLLs lack: it comes out of the event loop instead, for start-up to
// report, whichever window procedure the input came through.
struct InputThroughWin32 {
  const char* name;
  void (*throwFrom)(TForm1& form, const TNotifyEvent& handler);
  void (*deliver)(TForm1& form);
};

const InputThroughWin32 inputsThroughWin32[] = {
    // The button's own window procedure tells the form's.
    {"ClickOnStart", [](TForm1& form, const TNotifyEvent& handler) { form.Button1->setOnClick(handler); },
     [](TForm1& form) { send(windowOf(*form.Button1), BM_CLICK); }},
    // The trackbar's tells the form's.
    {"KeyOnTheSlider", [](TForm1& form, const TNotifyEvent& handler) { form.TrackBar1->setOnChange(handler); },
     [](TForm1& form) { send(windowOf(*form.TrackBar1), WM_KEYDOWN, VK_RIGHT); }},
    // The window timer that stands in for the waitable one while a modal loop runs.
    {"TickOfTheWindowTimer", [](TForm1& form, const TNotifyEvent& handler) { form.Timer1->setOnTimer(handler); },
     [](TForm1& form) {
       form.Timer1->setInterval(1);
       form.Timer1->setEnabled(true);
       Sleep(20);
       HWND timers = FindWindowExW(HWND_MESSAGE, nullptr, L"ZapovikTimers", nullptr);
       send(timers, WM_TIMER, static_cast<const Win32TimerPeer&>(*form.Timer1->peer()).id());
     }},
};

class Win32HandlerException : public Win32Window, public ::testing::WithParamInterface<InputThroughWin32> {};

TEST_P(Win32HandlerException, ComesOutOfTheEventLoop) {
  GetParam().throwFrom(*form, [](TComponent&) { throw std::runtime_error("the handler failed"); });
  try {
    runWith([&] { GetParam().deliver(*form); });
    ADD_FAILURE() << "the loop ended without the handler's exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "the handler failed");
  }
}

INSTANTIATE_TEST_SUITE_P(Win32, Win32HandlerException, ::testing::ValuesIn(inputsThroughWin32),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
