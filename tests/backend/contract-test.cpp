// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
// What every backend keeps, written once against the components and run on each backend
// through its driver: a small form of the suite's own, one control of each kind, read from
// its layout by the real reader, inside the real loop of the real backend, read and driven
// as the platform shows it to a user. The program's own window is the headless suites'.
#include "loop-fixture.h"

#include "components/button.h"
#include "components/form.h"
#include "components/label.h"
#include "components/layout-reader.h"
#include "components/published.h"
#include "components/timer.h"
#include "components/trackbar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A font in a failure message as the case states it.
void PrintTo(const TShownFont& font, std::ostream* out) {
  *out << "{" << font.pixelHeight << " px" << (font.bold ? ", bold" : "") << "}";
}

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Works for a while on the loop's thread, as a slow handler would. It spins rather than
// sleeps: not every backend's thread may sleep.
void busyFor(Clock::duration time) {
  const auto until = Clock::now() + time;
  while (Clock::now() < until) {
  }
}

// One control of each kind, its handlers bound by name: a click switches the timer on, each
// tick shows their count in the label, and each move of the slider its position there.
class TTestForm : public TForm {
public:
  static constexpr std::string_view staticClassName = "TTestForm";
  [[nodiscard]] std::string_view className() const override { return staticClassName; }

  TLabel* Label1 = nullptr;
  TButton* Button1 = nullptr;
  TTrackBar* TrackBar1 = nullptr;
  TTimer* Timer1 = nullptr;
  int clicks = 0;
  int ticks = 0;
  int changes = 0;

  void Button1Click(TComponent&) {
    ++clicks;
    Timer1->setEnabled(true);
  }
  void Timer1Timer(TComponent&) {
    ++ticks;
    Label1->setCaption(std::to_string(ticks));
    Label1->show();
  }
  void TrackBar1Change(TComponent&) {
    ++changes;
    Label1->setCaption(std::to_string(TrackBar1->position()));
  }

  [[nodiscard]] TPublished published() override {
    TPublished table;
    table.field("Label1", Label1)
        .field("Button1", Button1)
        .field("TrackBar1", TrackBar1)
        .field("Timer1", Timer1)
        .method("Button1Click", *this, &TTestForm::Button1Click)
        .method("Timer1Timer", *this, &TTestForm::Timer1Timer)
        .method("TrackBar1Change", *this, &TTestForm::TrackBar1Change);
    return table;
  }
};

constexpr std::string_view testLayout = R"(object Form1: TTestForm
  Left = 40
  Top = 40
  BorderStyle = bsSingle
  Caption = 'Перевірка'
  ClientHeight = 100
  ClientWidth = 320
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 304
    Height = 24
    Caption = 'Підпис'
    Visible = False
  end
  object Button1: TButton
    Left = 8
    Top = 56
    Width = 120
    Height = 30
    Caption = 'Натисни'
    Font.Height = -15
    OnClick = Button1Click
    ParentFont = False
    TabOrder = 0
  end
  object TrackBar1: TTrackBar
    Left = 144
    Top = 56
    Width = 168
    Height = 30
    Max = 20
    Min = 2
    OnChange = TrackBar1Change
    Position = 2
    TabOrder = 1
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 2000
    OnTimer = Timer1Timer
  end
end
)";

// How a close comes: from code, or from the window system, as the title bar's close box asks it.
enum class CloseBy { Code, WindowSystem };

// The suite's form on the backend under test, in a fresh application for each case.
class Backend : public InTheLoop {
protected:
  void SetUp() override {
    application->createForm(form);
    readLayout(*form, testLayout);
  }

  std::vector<Clock::duration> ticksOfTimer1(milliseconds interval, std::size_t count, milliseconds handlerTime);
  void expectACloseEndsTheLoopAtOnce(CloseBy by);

  TTestForm* form = nullptr;
};

// Runs the stored timer at the interval until its count-th tick, each handler working for
// the handler time; returns when each tick came, from the moment the timer was switched on.
std::vector<Clock::duration> Backend::ticksOfTimer1(milliseconds interval, std::size_t count,
                                                    milliseconds handlerTime) {
  std::vector<Clock::duration> ticks;
  Clock::time_point enabled;
  TTimer& timer = *form->Timer1;
  timer.setOnTimer([&](TComponent&) {
    ticks.push_back(Clock::now() - enabled);
    busyFor(handlerTime);
    if (ticks.size() == count) {
      timer.setEnabled(false);
      endLoop();
    }
  });
  runLoop(
      [&] {
        timer.setInterval(static_cast<int>(interval.count()));
        enabled = Clock::now();
        timer.setEnabled(true);
      },
      milliseconds(5'000));
  return ticks;
}

// The first tick comes one whole interval after the timer is switched on, and each later one
// no earlier than its due time.
void expectNoTickEarly(const std::vector<Clock::duration>& ticks, milliseconds interval) {
  for (std::size_t k = 1; k <= ticks.size(); ++k) {
    EXPECT_GE(ticks[k - 1], interval * static_cast<int>(k)) << "tick " << k << " came early";
  }
}

TEST_F(Backend, NoTickComesBeforeItIsDue) {
  constexpr auto interval = milliseconds(40);
  constexpr std::size_t count = 5;
  const auto ticks = ticksOfTimer1(interval, count, milliseconds(0));
  ASSERT_EQ(ticks.size(), count);
  expectNoTickEarly(ticks, interval);
}

// Each handler takes 30 of the 50 ms, so a peer that waited a whole interval from each
// delivery would fall 30 ms further behind at every tick: 270 ms from the first to the
// tenth, far beyond what a busy machine delays a single tick by. The ticks are measured
// from the first, which may come late while the new window is first drawn.
TEST_F(Backend, ASlowHandlerDoesNotPushTheTicksBack) {
  constexpr auto interval = milliseconds(50);
  constexpr auto handlerTime = milliseconds(30);
  constexpr std::size_t count = 10;
  const auto ticks = ticksOfTimer1(interval, count, handlerTime);
  ASSERT_EQ(ticks.size(), count);
  expectNoTickEarly(ticks, interval);
  EXPECT_LT(ticks.back() - ticks.front(), interval * static_cast<int>(count - 1) + 3 * handlerTime)
      << "the ticks fell behind their schedule";
}

TEST_F(Backend, ACaptionSetIsShown) {
  runWith([&] {
    const std::vector<std::pair<TControl*, std::string>> stored{
        {form, "Перевірка"},
        {form->Label1, "Підпис"},
        {form->Button1, "Натисни"},
    };
    for (const auto& [control, caption] : stored) {
      SCOPED_TRACE(control->name());
      EXPECT_EQ(control->caption(), caption);
      EXPECT_EQ(driver->shownCaption(*control), caption) << "the stored caption shows";
    }

    // Cyrillic and its apostrophe, quotes, dots that must stay three, a lone space, nothing.
    const std::vector<std::pair<TControl*, std::string>> captions{
        {form->Label1, "Ґанок і п’ять «ялинок»"},
        {form->Label1, "Небе...печний"},
        {form->Label1, " "},
        {form->Label1, ""},
        {form->Label1, "20"},
        {form->Button1, "Почати знову"},
        {form->Button1, "Їжак"},
        {form, "Перевірка (8 секунд)"},
        {form, "Є"},
    };
    for (const auto& [control, caption] : captions) {
      SCOPED_TRACE(control->name() + " := '" + caption + "'");
      control->setCaption(caption);
      EXPECT_EQ(driver->shownCaption(*control), caption);
    }
  });
}

TEST_F(Backend, VisibilityAndDisablingAreShown) {
  runWith([&] {
    EXPECT_TRUE(driver->shownVisible(*form)) << "the application shows its main window";
    EXPECT_FALSE(driver->shownVisible(*form->Label1)) << "the label is stored hidden";
    const std::vector<TControl*> controls{form->Label1, form->Button1, form->TrackBar1};
    for (TControl* control : controls) {
      SCOPED_TRACE(control->name());
      const bool stored = control->visible();
      EXPECT_EQ(driver->shownVisible(*control), stored);
      EXPECT_TRUE(driver->shownEnabled(*control));
      control->setVisible(!stored);
      EXPECT_EQ(driver->shownVisible(*control), !stored);
      control->setVisible(stored);
      EXPECT_EQ(driver->shownVisible(*control), stored);
      control->setEnabled(false);
      EXPECT_FALSE(driver->shownEnabled(*control));
      control->setEnabled(true);
      EXPECT_TRUE(driver->shownEnabled(*control));
    }
  });
}

// A peer made after its component's state was set by code shows that state from the start,
// brought up to date the way each later change reaches it: texts, visibility, the enabled
// state, fonts (the form's, and a control's own), the slider's range and position, and a
// timer switched on, whose ticks come. The tick ends the loop only once the state was read.
TEST_F(Backend, APeerMadeAfterItsStateWasSetShowsThatState) {
  form->setCaption("Стан до вікна");
  form->setFont(TFont{"default", -20, true});
  form->TrackBar1->setMax(12);
  form->TrackBar1->setPosition(9);
  form->Label1->setCaption("Видно від початку");
  form->Label1->show();
  form->Button1->setCaption("Ще ні");
  form->Button1->setEnabled(false);
  form->Timer1->setInterval(100);
  form->Timer1->setEnabled(true);
  bool read = false;
  int ticks = 0;
  form->Timer1->setOnTimer([&](TComponent&) {
    ++ticks;
    if (read) {
      form->Timer1->setEnabled(false);
      endLoop();
    }
  });
  runLoop(
      [&] {
        EXPECT_EQ(driver->shownCaption(*form), "Стан до вікна");
        EXPECT_EQ(driver->shownCaption(*form->Label1), "Видно від початку");
        EXPECT_TRUE(driver->shownVisible(*form->Label1));
        EXPECT_EQ(driver->shownFont(*form->Label1), (TShownFont{20, true})) << "the form's font, set before";
        EXPECT_EQ(driver->shownCaption(*form->Button1), "Ще ні");
        EXPECT_FALSE(driver->shownEnabled(*form->Button1));
        EXPECT_EQ(driver->shownFont(*form->Button1), (TShownFont{15, false})) << "the button's own stored font";
        EXPECT_EQ(driver->shownPosition(*form->TrackBar1), 9);
        read = true;
      },
      milliseconds(5'000));
  EXPECT_GE(ticks, 1) << "the timer switched on before its peer was made ticks";
}

// A form's font set once its window shows is drawn at once by each control that takes its
// font from the form; a control with a font of its own keeps it.
TEST_F(Backend, AFormsNewFontReachesEachControlThatTakesIt) {
  runWith([&] {
    const TShownFont buttons = driver->shownFont(*form->Button1);
    EXPECT_EQ(buttons, (TShownFont{15, false})) << "the button's own stored font";
    const TFont larger{"default", -20, true};
    form->setFont(larger);
    EXPECT_EQ(form->Label1->font(), larger);
    EXPECT_EQ(driver->shownFont(*form->Label1), (TShownFont{20, true})) << "the label takes its form's new font";
    EXPECT_EQ(driver->shownFont(*form->Button1), buttons) << "the button keeps its own";
  });
}

// A real click runs the handler that the layout bound to the button, here and then, and the
// timer it switched on brings its first real tick one whole interval later, to the screen.
TEST_F(Backend, ARealClickRunsItsHandlerAndTheFirstRealTickReachesTheScreen) {
  constexpr auto interval = milliseconds(100);
  Clock::time_point clicked;
  Clock::duration firstTick{};
  bool shownAtTheTick = false;
  std::string captionAtTheTick;
  form->Timer1->setOnTimer([&](TComponent& sender) {
    firstTick = Clock::now() - clicked;
    form->Timer1->setEnabled(false);
    form->Timer1Timer(sender);
    shownAtTheTick = driver->shownVisible(*form->Label1);
    captionAtTheTick = driver->shownCaption(*form->Label1);
    endLoop();
  });
  runLoop(
      [&] {
        form->Timer1->setInterval(static_cast<int>(interval.count()));
        EXPECT_FALSE(form->Timer1->enabled());
        clicked = Clock::now();
        driver->click(*form->Button1);
        EXPECT_EQ(form->clicks, 1) << "the click reached the handler by the time the platform handled it";
        EXPECT_TRUE(form->Timer1->enabled());
        EXPECT_EQ(form->ticks, 0) << "no tick before its interval";
        EXPECT_FALSE(driver->shownVisible(*form->Label1));
      },
      milliseconds(5'000));
  EXPECT_EQ(form->clicks, 1);
  EXPECT_EQ(form->ticks, 1);
  EXPECT_TRUE(shownAtTheTick);
  EXPECT_EQ(captionAtTheTick, "1");
  EXPECT_GE(firstTick, interval) << "the first tick comes one whole interval after the click";
}

// The keys move the real slider, each move raising one change event, whose handler shows
// the new position. The page keys move by the page size, towards the end the platform has
// them go (Windows' trackbar goes right on Page Down, Qt's slider and the browser's range on
// Page Up), and the two the opposite ways.
TEST_F(Backend, EachKeyOnTheSliderMovesItOnceAndRaisesItsChange) {
  enum class Move { Up, Down, PageForward, PageBack, ToMin, ToMax };
  struct Press {
    const char* name;
    TSliderKey key;
    Move move;
  };
  const std::vector<Press> presses{
      {"Right", TSliderKey::Right, Move::Up},
      {"Right", TSliderKey::Right, Move::Up},
      {"Right", TSliderKey::Right, Move::Up},
      {"Page Up", TSliderKey::PageUp, Move::PageForward},
      {"Page Down", TSliderKey::PageDown, Move::PageBack},
      {"End", TSliderKey::End, Move::ToMax},
      {"Right at the end", TSliderKey::Right, Move::Up},
      {"Page Down at the end", TSliderKey::PageDown, Move::PageBack},
      {"Page Up", TSliderKey::PageUp, Move::PageForward},
      {"Left", TSliderKey::Left, Move::Down},
      {"Home", TSliderKey::Home, Move::ToMin},
      {"Left at the start", TSliderKey::Left, Move::Down},
      {"Page Up at the start", TSliderKey::PageUp, Move::PageForward},
      {"Page Down", TSliderKey::PageDown, Move::PageBack},
  };
  runWith([&] {
    TTrackBar& slider = *form->TrackBar1;
    EXPECT_EQ(form->changes, 0) << "showing the window moves nothing";
    EXPECT_EQ(driver->shownPosition(slider), 2);
    int pageUp = 0;  // what Page Up adds on this platform, learnt at its first press
    int moves = 0;
    for (const auto& press : presses) {
      const int before = slider.position();
      SCOPED_TRACE(std::string(press.name) + " from " + std::to_string(before));
      driver->press(slider, press.key);
      if (pageUp == 0 && press.key == TSliderKey::PageUp) {
        pageUp = slider.position() - before;
        ASSERT_TRUE(pageUp == TTrackBar::pageSize || pageUp == -TTrackBar::pageSize)
            << "Page Up moved the slider by " << pageUp;
      }
      const int wanted = [&] {
        switch (press.move) {
        case Move::Up:
          return before + TTrackBar::lineSize;
        case Move::Down:
          return before - TTrackBar::lineSize;
        case Move::PageForward:
          return before + pageUp;
        case Move::PageBack:
          return before - pageUp;
        case Move::ToMin:
          return slider.min();
        case Move::ToMax:
          return slider.max();
        }
        return before;
      }();
      const int expected = std::clamp(wanted, slider.min(), slider.max());
      moves += expected != before ? 1 : 0;
      EXPECT_EQ(slider.position(), expected);
      EXPECT_EQ(driver->shownPosition(slider), expected);
      EXPECT_EQ(form->changes, moves) << "one change event for each move, none where it stays";
      if (moves > 0) {
        EXPECT_EQ(driver->shownCaption(*form->Label1), std::to_string(expected));
      }
    }

    slider.setPosition(7);
    EXPECT_EQ(driver->shownPosition(slider), 7) << "a move by code shows";
    EXPECT_EQ(form->changes, moves + 1) << "and raises its event once, not again through the platform";
    EXPECT_EQ(driver->shownCaption(*form->Label1), "7");

    slider.setEnabled(false);
    driver->press(slider, TSliderKey::End);
    driver->press(slider, TSliderKey::Left);
    EXPECT_EQ(slider.position(), 7) << "a disabled slider takes no input";
    EXPECT_EQ(driver->shownPosition(slider), 7);
    EXPECT_EQ(form->changes, moves + 1);
  });
}

// Closes the window once a click has the timer running. The loop must end at once: well within the
// timer's stored interval, so a loop that went on to the next tick, or for good, fails by
// the watchdog.
void Backend::expectACloseEndsTheLoopAtOnce(CloseBy by) {
  const auto storedInterval = milliseconds(form->Timer1->interval());
  ASSERT_EQ(storedInterval, milliseconds(2'000));
  Clock::time_point closed;
  runLoop(
      [&] {
        driver->click(*form->Button1);
        ASSERT_TRUE(form->Timer1->enabled());
        closed = Clock::now();
        if (by == CloseBy::Code) {
          form->close();
        } else {
          driver->closeWindow(*form);
        }
      },
      storedInterval / 2);
  const auto ended = Clock::now() - closed;
  EXPECT_TRUE(form->closed());
  EXPECT_TRUE(application->terminated());
  EXPECT_FALSE(driver->shownVisible(*form)) << "the window is gone from the screen";
  EXPECT_EQ(form->ticks, 0) << "no tick after the close";
  EXPECT_LT(ended, storedInterval / 2);
}

TEST_F(Backend, ACloseByCodeEndsTheLoopAtOnce) { expectACloseEndsTheLoopAtOnce(CloseBy::Code); }

TEST_F(Backend, TheWindowSystemsCloseEndsTheLoopAtOnce) { expectACloseEndsTheLoopAtOnce(CloseBy::WindowSystem); }

}  // namespace
