// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "components/application.h"
#include "components/win32/control.h"
#include "components/win32/form.h"
#include "window/Unit1.h"

#include <commctrl.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string narrow(std::wstring_view text) {
  const int size = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, result.data(), length, nullptr, nullptr);
  return result;
}

std::wstring widen(std::string_view text) {
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring result(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, result.data(), length);
  return result;
}

std::string textOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return narrow(text);
}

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

LOGFONTW messageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return metrics.lfMessageFont;
}

LONG_PTR styleOf(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

LRESULT send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendMessageW(window, message, wParam, lParam);
}

// The slider build's window on the Win32 backend, inside the program's real event loop.
class Win32Window : public ::testing::Test {
protected:
  void SetUp() override {
    StepIndex = 0;
    application.emplace(createPlatformBackend("zapovik-win32-tests"));
    application->setRequireDerivedFormResource(true);
    application->createForm(Form1);
    form = Form1;
  }

  // Runs the event loop; the body runs once inside it, then the window closes unless it did.
  void runWith(const std::function<void()>& body) {
    runUntilClosed([&] {
      body();
      if (!application->terminated()) {
        form->close();
      }
    });
  }

  // Runs the event loop until the window closes; the body runs once inside it.
  void runUntilClosed(std::function<void()> body) {
    pending = std::move(body);
    SetTimer(nullptr, 0, 0, runPending);
    application->run();
  }

  [[nodiscard]] HWND mainWindow() const { return dynamic_cast<Win32FormPeer&>(*form->peer()).window(); }

  static HWND windowOf(const TControl* control) { return dynamic_cast<Win32ControlPeer&>(*control->peer()).window(); }

  std::optional<TApplication> application;
  TForm1* form = nullptr;

private:
  static void CALLBACK runPending(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    const auto body = std::move(pending);
    body();
  }

  static inline std::function<void()> pending;
};

struct StoredLabel {
  const char* name;
  TBounds bounds;
  DWORD alignment;
  std::wstring face;
  LONG height;
  LONG weight;
  BYTE charSet;
  COLORREF color;
  bool visible;
};

TEST_F(Win32Window, TheWindowsShowWhatTheComponentsHold) {
  runWith([&] {
    HWND main = mainWindow();
    EXPECT_EQ(textOf(main), "Диктант");
    RECT client;
    GetClientRect(main, &client);
    EXPECT_EQ(client.right, 500);
    EXPECT_EQ(client.bottom, 148);
    RECT outer;
    GetWindowRect(main, &outer);
    EXPECT_EQ(outer.left, 438);
    EXPECT_EQ(outer.top, 178);
    EXPECT_EQ(styleOf(main) & WS_THICKFRAME, 0) << "the user cannot resize it";
    for (const LONG_PTR part : {WS_CAPTION, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX}) {
      EXPECT_EQ(styleOf(main) & part, part);
    }
    EXPECT_TRUE(IsWindowVisible(main));

    const LOGFONTW message = messageFont();
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const std::vector<StoredLabel> labels{
        {"Label1", {16, 16, 466, 31}, SS_CENTER, L"Arial Black", -21, FW_BOLD, RUSSIAN_CHARSET, text, false},
        {"Label2", {16, 55, 466, 39}, SS_CENTER, L"Arial Black", -27, FW_BOLD, RUSSIAN_CHARSET, RGB(255, 0, 0), true},
        {"Label3", {8, 112, 89, 15}, SS_LEFTNOWORDWRAP, message.lfFaceName, message.lfHeight, FW_NORMAL,
         message.lfCharSet, text, true},
        {"Label4", {104, 104, 34, 32}, SS_CENTER, L"Arial", -29, FW_BOLD, RUSSIAN_CHARSET, RGB(128, 128, 128), true},
    };
    HDC dc = CreateCompatibleDC(nullptr);
    HDC screen = GetDC(nullptr);
    HDC canvas = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(canvas, CreateCompatibleBitmap(screen, 500, 148));
    ReleaseDC(nullptr, screen);
    for (const auto& stored : labels) {
      SCOPED_TRACE(stored.name);
      const auto* component = dynamic_cast<TLabel*>(form->findComponent(stored.name));
      HWND label = windowOf(component);
      EXPECT_EQ(textOf(label), component->caption());
      EXPECT_EQ(boundsOf(label), stored.bounds);
      EXPECT_EQ(styleOf(label) & SS_TYPEMASK, stored.alignment) << "top-aligned, no word wrap";
      EXPECT_EQ(styleOf(label) & SS_NOPREFIX, SS_NOPREFIX);
      EXPECT_EQ(IsWindowVisible(label) != FALSE, stored.visible);
      const LOGFONTW font = fontOf(label);
      EXPECT_EQ(std::wstring(font.lfFaceName), stored.face);
      EXPECT_EQ(font.lfHeight, stored.height);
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
    EXPECT_EQ(textOf(button), "РОЗПОЧАТИ");
    EXPECT_EQ(boundsOf(button), (TBounds{299, 109, 183, 30}));
    EXPECT_TRUE(IsWindowEnabled(button));
    EXPECT_EQ(styleOf(button) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(styleOf(button) & WS_TABSTOP, WS_TABSTOP);
    EXPECT_EQ(std::wstring(fontOf(button).lfFaceName), std::wstring(message.lfFaceName));
    EXPECT_EQ(GetFocus(), button) << "Start has the keyboard first";

    HWND slider = windowOf(form->TrackBar1);
    EXPECT_EQ(boundsOf(slider), (TBounds{144, 112, 112, 27}));
    EXPECT_EQ(styleOf(slider) & (TBS_VERT | TBS_TOP | TBS_AUTOTICKS), TBS_AUTOTICKS) << "horizontal, ticks below";
    EXPECT_EQ(styleOf(slider) & WS_TABSTOP, WS_TABSTOP);
    EXPECT_EQ(send(slider, TBM_GETRANGEMIN), 2);
    EXPECT_EQ(send(slider, TBM_GETRANGEMAX), 20);
    EXPECT_EQ(send(slider, TBM_GETPOS), 2);
    EXPECT_EQ(send(slider, TBM_GETNUMTICS), 19) << "a tick at every position";
    EXPECT_EQ(send(slider, TBM_GETLINESIZE), 1);
    EXPECT_EQ(send(slider, TBM_GETPAGESIZE), 2);
    EXPECT_TRUE(IsWindowEnabled(slider));
    EXPECT_EQ(GetNextDlgTabItem(main, button, FALSE), slider) << "Tab goes from Start to the slider";
    EXPECT_EQ(GetWindow(slider, GW_HWNDPREV), windowOf(form->Label3)) << "its caption names it for screen readers";
  });
}

TEST_F(Win32Window, EveryTextFitsItsStoredBox) {
  std::vector<std::pair<const TLabel*, std::string>> texts{{form->Label1, form->Label1->caption()},
                                                           {form->Label1, std::string(endMessage)},
                                                           {form->Label3, form->Label3->caption()}};
  for (const auto word : wordPrompts) {
    texts.emplace_back(form->Label2, word);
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
      const int margin = label == nullptr ? 8 : 0;
      HDC dc = GetDC(window);
      SelectObject(dc, reinterpret_cast<HFONT>(send(window, WM_GETFONT)));
      const std::wstring wide = widen(text);
      SIZE extent;
      GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
      TEXTMETRICW metrics;
      GetTextMetricsW(dc, &metrics);
      ReleaseDC(window, dc);
      const TBounds box = boundsOf(window);
      EXPECT_LE(extent.cx, box.width - margin);
      EXPECT_LE(metrics.tmHeight, box.height);
    }
  });
}

TEST_F(Win32Window, AClickRunsStartAndTicksReachTheScreen) {
  runWith([&] {
    send(windowOf(form->Button1), BM_CLICK);
    EXPECT_TRUE(form->Timer1->enabled());
    EXPECT_TRUE(IsWindowVisible(windowOf(form->Label1)));
    EXPECT_FALSE(IsWindowEnabled(windowOf(form->Button1)));
    EXPECT_FALSE(IsWindowEnabled(windowOf(form->TrackBar1)));

    form->Timer1->tick();
    EXPECT_EQ(textOf(windowOf(form->Label2)), "Небе...печний");
  });
}

TEST_F(Win32Window, TheSliderRaisesOneChangeEventPerMoveAndNoneWhileLoadingOrShowing) {
  int changes = 0;
  form->TrackBar1->setOnChange([&](TComponent& sender) {
    ++changes;
    form->TrackBar1Change(sender);
  });
  struct Press {
    WPARAM key;
    int seconds;
  };
  // The trackbar's own keys: Page Up and Page Down move by the page size towards the ends.
  const std::vector<Press> presses{
      {VK_RIGHT, 3}, {VK_NEXT, 5},  {VK_END, 20}, {VK_RIGHT, 20},
      {VK_PRIOR, 18}, {VK_LEFT, 17}, {VK_HOME, 2}, {VK_LEFT, 2},
  };
  runWith([&] {
    EXPECT_EQ(changes, 0) << "reading the layout and showing the window move nothing";
    HWND slider = windowOf(form->TrackBar1);
    int moves = 0;
    int seconds = form->TrackBar1->position();
    for (const auto& press : presses) {
      SCOPED_TRACE(press.seconds);
      send(slider, WM_KEYDOWN, press.key);
      send(slider, WM_KEYUP, press.key);
      moves += press.seconds != seconds ? 1 : 0;
      seconds = press.seconds;
      EXPECT_EQ(form->TrackBar1->position(), press.seconds);
      EXPECT_EQ(textOf(windowOf(form->Label4)), std::to_string(press.seconds));
      EXPECT_EQ(form->Timer1->interval(), press.seconds * 1000);
      EXPECT_EQ(changes, moves);
    }

    form->TrackBar1->setPosition(7);
    EXPECT_EQ(send(slider, TBM_GETPOS), 7) << "a move by code shows";
    EXPECT_EQ(changes, moves + 1) << "and raises its event once, not again through the control";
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

TEST_F(Win32Window, AShortTimerTicksOnTimeWithoutDrift) {
  using Clock = std::chrono::steady_clock;
  constexpr int interval = 50;
  constexpr std::size_t count = 10;
  std::vector<Clock::duration> ticks;
  Clock::time_point enabled;
  form->Timer1->setOnTimer([&](TComponent&) {
    ticks.push_back(Clock::now() - enabled);
    if (ticks.size() == count) {
      form->Timer1->setEnabled(false);
      form->close();
    }
  });
  runUntilClosed([&] {
    form->Timer1->setInterval(interval);
    enabled = Clock::now();
    form->Timer1->setEnabled(true);
  });
  ASSERT_EQ(ticks.size(), count);
  for (std::size_t k = 1; k <= ticks.size(); ++k) {
    const auto due = std::chrono::milliseconds(interval * static_cast<int>(k));
    EXPECT_GE(ticks[k - 1], due) << "tick " << k << " came early";
    EXPECT_LT(ticks[k - 1], due + std::chrono::milliseconds(25)) << "tick " << k << " came late";
  }
}

TEST_F(Win32Window, ClosingTheWindowEndsTheEventLoopAndTheWindowGoesWithItsForm) {
  HWND main = nullptr;
  runWith([&] {
    main = mainWindow();
    send(windowOf(form->Button1), BM_CLICK);
    // The title bar's close button, as the window system sends it.
    send(main, WM_SYSCOMMAND, SC_CLOSE);
  });
  EXPECT_TRUE(form->closed());
  EXPECT_TRUE(application->terminated());
  EXPECT_EQ(StepIndex, 0) << "no step after the close";
  EXPECT_FALSE(IsWindowVisible(main));
  application.reset();
  EXPECT_FALSE(IsWindow(main));
}

}  // namespace
