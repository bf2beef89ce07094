// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
// What every backend keeps, written once against the components and run on each backend
// through its driver: the slider build's window from its stored layout, inside the real
// loop of the real backend, read and driven as the platform shows it to a user.
#include "driver.h"

#include "components/application.h"
#include "components/timer.h"
#include "support/program-form.h"
#include "window/Unit1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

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

// A timer's peer that tells the case of each change before the backend's own peer hears it.
class WatchedTimerPeer final : public TPeer {
public:
  WatchedTimerPeer(const TTimer& timer, std::unique_ptr<TPeer> peer, const std::function<void(const TTimer&)>& watch)
      : timer_(timer), peer_(std::move(peer)), watch_(watch) {}

  void changed(TChange what) override {
    watch_(timer_);
    peer_->changed(what);
  }

private:
  const TTimer& timer_;
  std::unique_ptr<TPeer> peer_;
  const std::function<void(const TTimer&)>& watch_;
};

// The driver's backend, lent to the case's application. It passes everything on, its loop
// through the driver, and lets the case watch its timers: the moment a timer is switched on
// is one that the screen can be read at, in the middle of a handler. The controls' peers
// are the backend's own, which the driver reads.
class LentBackend final : public TBackend {
public:
  LentBackend(TBackendDriver& driver, const std::function<void(const TTimer&)>& watch)
      : driver_(driver), backend_(driver.backend()), watch_(watch) {}

  std::unique_ptr<TPeer> createPeer(TForm& form) override { return backend_.createPeer(form); }
  std::unique_ptr<TPeer> createPeer(TLabel& label, TPeer& form) override { return backend_.createPeer(label, form); }
  std::unique_ptr<TPeer> createPeer(TButton& button, TPeer& form) override { return backend_.createPeer(button, form); }
  std::unique_ptr<TPeer> createPeer(TTrackBar& trackBar, TPeer& form) override {
    return backend_.createPeer(trackBar, form);
  }
  std::unique_ptr<TPeer> createPeer(TTimer& timer) override {
    return std::make_unique<WatchedTimerPeer>(timer, backend_.createPeer(timer), watch_);
  }
  void run() override { driver_.runLoop(); }
  void quit() override { backend_.quit(); }

private:
  TBackendDriver& driver_;
  TBackend& backend_;
  const std::function<void(const TTimer&)>& watch_;
};

enum class CloseBy;

// The slider build's window on the backend under test, a fresh run of the program for each case.
class Backend : public ::testing::Test {
protected:
  void SetUp() override { form = &createProgramForm(application); }

  // Runs the program's loop: the body once inside it, as soon as it runs. The loop must then
  // end within the limit from there (the window's first showing, slow on a busy machine, is
  // not counted), as the case has it end; otherwise a watchdog ends it, and the case fails
  // rather than hang.
  void runLoop(const std::function<void()>& body, milliseconds limit) {
    bool timedOut = false;
    starter_.setEnabled(false);
    starter_.setInterval(1);
    starter_.setOnTimer([&](TComponent&) {
      starter_.setEnabled(false);
      watchdog_.setEnabled(true);
      driver->runInLoop([&] {
        try {
          body();
        } catch (const std::exception& error) {
          ADD_FAILURE() << "the case threw: " << error.what();
          endLoop();
        }
      });
    });
    watchdog_.setEnabled(false);
    watchdog_.setInterval(static_cast<int>(limit.count()));
    watchdog_.setOnTimer([&](TComponent&) {
      watchdog_.setEnabled(false);
      timedOut = true;
      endLoop();
    });
    starter_.realize(driver->backend(), nullptr);
    watchdog_.realize(driver->backend(), nullptr);
    starter_.setEnabled(true);
    application.run();
    watchdog_.setEnabled(false);
    EXPECT_FALSE(timedOut) << "the loop still ran " << limit.count() << " ms after the case began in it";
  }

  // Runs the body inside the loop, then ends the loop, unless the body closed the window.
  void runWith(const std::function<void()>& body) {
    runLoop(
        [&] {
          body();
          if (!application.terminated()) {
            endLoop();
          }
        },
        milliseconds(10'000));
  }

  // Ends the loop straight through the backend, so that only the close cases depend on the
  // window's close ending it.
  void endLoop() { driver->backend().quit(); }

  std::vector<Clock::duration> ticksOfTimer1(milliseconds interval, std::size_t count, milliseconds handlerTime);
  void expectACloseEndsTheLoopAtOnce(CloseBy by);

  std::unique_ptr<TBackendDriver> driver = createBackendDriver();
  std::function<void(const TTimer&)> watchTimers = [](const TTimer&) {};
  TApplication application{std::make_unique<LentBackend>(*driver, watchTimers)};
  TForm1* form = nullptr;

private:
  // Off until runLoop; their peers go before the backend does.
  TTimer starter_;
  TTimer watchdog_;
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
        {form, "Диктант"},
        {form->Label1, "Вставте пропущену букву С чи З"},
        {form->Label2, ""},
        {form->Button1, "РОЗПОЧАТИ"},
        {form->Label3, "Час на відповідь"},
        {form->Label4, "2"},
    };
    for (const auto& [control, caption] : stored) {
      SCOPED_TRACE(control->name());
      EXPECT_EQ(control->caption(), caption);
      EXPECT_EQ(driver->shownCaption(*control), caption) << "the stored caption shows";
    }

    std::vector<std::pair<TControl*, std::string>> captions{
        {form->Label1, std::string(endMessage)}, {form->Label2, std::string(blankWord)},
        {form->Label4, "20"},                    {form->Button1, "Почати знову"},
        {form->Label3, "Час"},                   {form, "Диктант (8 секунд)"},
    };
    for (const auto word : wordPrompts) {
      captions.emplace_back(form->Label2, word);
    }
    for (const auto& [control, caption] : captions) {
      SCOPED_TRACE(control->name() + " := '" + caption + "'");
      control->setCaption(caption);
      EXPECT_EQ(driver->shownCaption(*control), caption);
    }
  });
}

TEST_F(Backend, VisibilityAndDisablingAreShown) {
  runWith([&] {
    EXPECT_TRUE(driver->shownVisible(*form)) << "the program shows its window";
    EXPECT_FALSE(driver->shownVisible(*form->Label1)) << "the instruction is stored hidden";
    const std::vector<TControl*> controls{form->Label1, form->Label2,    form->Button1,
                                          form->Label3, form->TrackBar1, form->Label4};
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

// What Start acts on, as the screen shows it (the timer as its component holds it).
struct Screen {
  bool timerOn;
  bool instructionShown;
  bool startEnabled;
  bool sliderEnabled;
  bool operator==(const Screen&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Screen& screen) {
    return out << "{timer " << (screen.timerOn ? "on" : "off") << ", instruction "
               << (screen.instructionShown ? "shown" : "hidden") << ", Start "
               << (screen.startEnabled ? "enabled" : "disabled") << ", slider "
               << (screen.sliderEnabled ? "enabled" : "disabled") << "}";
  }
};

// A real click on the stored window runs Start: the timer goes on first, before anything on
// the screen changes; then the instruction shows, and Start and the slider are disabled.
// Which of those three comes first no screen tells at one moment; the headless suite holds
// their order. A short pace stands in for the slider's, so the real first tick comes soon.
TEST_F(Backend, ARealClickRunsStartAndTheFirstRealTickReachesTheScreen) {
  const auto screen = [&] {
    return Screen{form->Timer1->enabled(), driver->shownVisible(*form->Label1), driver->shownEnabled(*form->Button1),
                  driver->shownEnabled(*form->TrackBar1)};
  };
  std::vector<Screen> atTimerChanges;
  watchTimers = [&](const TTimer& timer) {
    if (&timer == form->Timer1) {
      atTimerChanges.push_back(screen());
    }
  };
  constexpr auto pace = milliseconds(100);
  Clock::time_point clicked;
  Clock::duration firstTick{};
  std::string firstWord;
  form->Timer1->setOnTimer([&](TComponent& sender) {
    firstTick = Clock::now() - clicked;
    form->Timer1Timer(sender);
    firstWord = driver->shownCaption(*form->Label2);
    endLoop();
  });
  runLoop(
      [&] {
        form->Timer1->setInterval(static_cast<int>(pace.count()));
        EXPECT_EQ(screen(), (Screen{false, false, true, true})) << "the window opens idle";
        atTimerChanges.clear();
        clicked = Clock::now();
        driver->click(*form->Button1);
        EXPECT_EQ(atTimerChanges, (std::vector<Screen>{{true, false, true, true}})) << "the timer goes on first";
        EXPECT_EQ(screen(), (Screen{true, true, false, false}));
        EXPECT_EQ(driver->shownCaption(*form->Label1), "Вставте пропущену букву С чи З");
        EXPECT_EQ(driver->shownCaption(*form->Label2), "") << "no word before the first tick";
        EXPECT_EQ(form->Timer1->interval(), pace.count()) << "Start keeps the pace";
        EXPECT_EQ(StepIndex, 0);
      },
      milliseconds(5'000));
  watchTimers = [](const TTimer&) {};
  EXPECT_EQ(firstWord, "Небе...печний");
  EXPECT_GE(firstTick, pace) << "the first word comes one whole pace after Start";
  EXPECT_EQ(StepIndex, 1);
}

// The keys move the real slider, each move raising one change event, which shows the new
// answer time and sets the pace. The page keys move by the page size, towards the end the
// platform has them go (Windows' trackbar goes right on Page Down, Qt's slider and the
// browser's range on Page Up), and the two the opposite ways.
TEST_F(Backend, EachKeyOnTheSliderMovesItOnceAndSetsTheAnswerTime) {
  int changes = 0;
  form->TrackBar1->setOnChange([&](TComponent& sender) {
    ++changes;
    form->TrackBar1Change(sender);
  });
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
    EXPECT_EQ(changes, 0) << "showing the window moves nothing";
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
      EXPECT_EQ(driver->shownCaption(*form->Label4), std::to_string(expected));
      EXPECT_EQ(form->Timer1->interval(), expected * 1000);
      EXPECT_EQ(changes, moves) << "one change event for each move, none where it stays";
    }

    slider.setPosition(7);
    EXPECT_EQ(driver->shownPosition(slider), 7) << "a move by code shows";
    EXPECT_EQ(changes, moves + 1) << "and raises its event once, not again through the platform";
    EXPECT_EQ(driver->shownCaption(*form->Label4), "7");

    driver->click(*form->Button1);
    driver->press(slider, TSliderKey::End);
    driver->press(slider, TSliderKey::Left);
    EXPECT_EQ(slider.position(), 7) << "after Start the slider takes no input";
    EXPECT_EQ(driver->shownPosition(slider), 7);
    EXPECT_EQ(form->Timer1->interval(), 7000);
    EXPECT_EQ(changes, moves + 1);
  });
}

// How a close comes: from code, as the dictation's last step asks it, or from the window
// system, as the title bar's close box does.
enum class CloseBy { Code, WindowSystem };

// Closes the window once Start has the timer running. The loop must end at once: well within
// the timer's stored pace, so a loop that went on to the next tick, or for good, fails by the
// watchdog.
void Backend::expectACloseEndsTheLoopAtOnce(CloseBy by) {
  const auto storedPace = milliseconds(form->Timer1->interval());
  ASSERT_EQ(storedPace, milliseconds(2'000));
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
      storedPace / 2);
  const auto ended = Clock::now() - closed;
  EXPECT_TRUE(form->closed());
  EXPECT_TRUE(application.terminated());
  EXPECT_FALSE(driver->shownVisible(*form)) << "the window is gone from the screen";
  EXPECT_EQ(StepIndex, 0) << "no step after the close";
  EXPECT_LT(ended, storedPace / 2);
}

TEST_F(Backend, ACloseByCodeEndsTheLoopAtOnce) { expectACloseEndsTheLoopAtOnce(CloseBy::Code); }

TEST_F(Backend, TheWindowSystemsCloseEndsTheLoopAtOnce) { expectACloseEndsTheLoopAtOnce(CloseBy::WindowSystem); }

}  // namespace
