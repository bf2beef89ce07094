// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "driver.h"

#include "components/button.h"
#include "components/form.h"
#include "components/timer.h"
#include "components/trackbar.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// A form built in code, with no stored layout, so that the cases know each starting value. The
// three pointers only refer to components the form holds, and are used while it lives.
struct Window : TForm {
  Window() {
    setName("Form1");
    setCaption("Вікно");
    setBounds({10, 10, 300, 120});
    button = &make<TButton>("Button1");
    button->setBounds({10, 10, 80, 24});
    button->setCaption("Почати");
    slider = &make<TTrackBar>("TrackBar1");
    slider->setBounds({10, 50, 200, 30});
    // The range comes before the position, so that 5 is taken within 2 to 20.
    slider->setMin(2);
    slider->setMax(20);
    slider->setPosition(5);
    start = &make<TTimer>("Timer1");
    // Nothing here enables the timer: the body runs only because a new one already is.
    start->setInterval(10);
  }
  TButton* button;
  TTrackBar* slider;
  TTimer* start;
};

// Runs the body from the loop, as the suite does, and ends the loop when the window closes.
void runInLoop(TBackendDriver& driver, Window& window, const std::function<void()>& body) {
  window.start->setOnTimer([&](TComponent&) {
    // Stopped before the body, since a tick that came while the body waits for its input would run
    // it again.
    window.start->setEnabled(false);
    body();
  });
  // The body must close the window, as nothing else here ends run().
  window.setOnClosed([&] { driver.backend().quit(); });
  window.realize(driver.backend(), nullptr);
  window.show();
  driver.backend().run();
}

TEST(WebDriver, ShowsCaptionsAndClicks) {
  auto driver = createBackendDriver();
  Window window;
  int clicks = 0;
  window.button->setOnClick([&](TComponent&) { ++clicks; });
  runInLoop(*driver, window, [&] {
    EXPECT_EQ(driver->shownCaption(window), "Вікно");
    EXPECT_EQ(driver->shownCaption(*window.button), "Почати");
    EXPECT_TRUE(driver->shownVisible(*window.button));
    driver->click(*window.button);
    EXPECT_EQ(clicks, 1);
    window.button->setEnabled(false);
    EXPECT_FALSE(driver->shownEnabled(*window.button));
    // A click on the disabled button must leave the count at 1.
    driver->click(*window.button);
    EXPECT_EQ(clicks, 1);
    window.button->hide();
    EXPECT_FALSE(driver->shownVisible(*window.button));
    window.close();
  });
  EXPECT_TRUE(window.closed());
}

TEST(WebDriver, MovesTheSlider) {
  auto driver = createBackendDriver();
  Window window;
  runInLoop(*driver, window, [&] {
    // Right adds 1 to the starting 5, PageUp 2 more, and End and Home go to the ends of the range,
    // 20 and 2.
    driver->press(*window.slider, TSliderKey::Right);
    EXPECT_EQ(window.slider->position(), 6);
    driver->press(*window.slider, TSliderKey::PageUp);
    EXPECT_EQ(window.slider->position(), 8);
    EXPECT_EQ(driver->shownPosition(*window.slider), 8);
    driver->press(*window.slider, TSliderKey::End);
    EXPECT_EQ(window.slider->position(), 20);
    driver->press(*window.slider, TSliderKey::Home);
    EXPECT_EQ(window.slider->position(), 2);
    driver->closeWindow(window);
    EXPECT_TRUE(window.closed());
  });
  // Had the loop ended without the body, its checks would be skipped unnoticed; this one would
  // fail.
  EXPECT_TRUE(window.closed());
}
}  // namespace
