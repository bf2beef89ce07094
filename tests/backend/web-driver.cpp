// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The web backend's driver: what a control shows is read from the page's DOM, and input
// comes through the browser as a user's (web-driver.js asks the runner for it). The loop is
// the browser's, which runs no event beneath a handler, so the case waits for it in a stack
// of its own: main()'s, which the suite's build lets the page suspend and resume
// (WebAssembly's promise integration, JSPI). The case's body runs there (driver.h), and each
// input it waits for suspends that stack, while the handlers the input runs are called from
// the page as in a program. Only a test waits so: a program's main() returns.
#include "driver.h"

#include "components/button.h"
#include "components/form.h"
#include "components/trackbar.h"
#include "components/web/backend.h"

#include <gtest/gtest.h>

#include <emscripten.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

EM_JS(int, driverCaptionSize, (const char* name, bool isForm), {
  var caption = ZapovikDriver.caption(UTF8ToString(name), isForm);
  return caption === null ? -1 : lengthBytesUTF8(caption) + 1;
});
EM_JS(void, driverCaption, (const char* name, bool isForm, char* buffer, int size),
      { stringToUTF8(ZapovikDriver.caption(UTF8ToString(name), isForm), buffer, size); });
EM_JS(int, driverVisible, (const char* name, bool isForm),
      { return ZapovikDriver.visible(UTF8ToString(name), isForm); });
EM_JS(int, driverEnabled, (const char* name, bool isForm),
      { return ZapovikDriver.enabled(UTF8ToString(name), isForm); });
EM_JS(double, driverPosition, (const char* name), { return ZapovikDriver.position(UTF8ToString(name)); });
EM_JS(double, driverFontSize, (const char* name), { return ZapovikDriver.font(UTF8ToString(name)).size; });
EM_JS(bool, driverFontBold, (const char* name), { return ZapovikDriver.font(UTF8ToString(name)).bold; });
EM_ASYNC_JS(bool, driverClick, (const char* name), { return await ZapovikDriver.click(UTF8ToString(name)); });
EM_ASYNC_JS(bool, driverPress, (const char* name, const char* key),
            { return await ZapovikDriver.press(UTF8ToString(name), UTF8ToString(key)); });
EM_ASYNC_JS(bool, driverCloseWindow, (), { return await ZapovikDriver.closeWindow(); });
EM_ASYNC_JS(void, driverSleep, (), { await ZapovikDriver.sleep(); });
EM_JS(void, driverWake, (), { ZapovikDriver.wake(); });

namespace {
bool isForm(const TControl& control) { return dynamic_cast<const TForm*>(&control) != nullptr; }

// The key names of Playwright's keyboard.
const char* keyName(TSliderKey key) {
  static constexpr std::array<std::pair<TSliderKey, const char*>, 6> names{{
      {TSliderKey::Left, "ArrowLeft"},
      {TSliderKey::Right, "ArrowRight"},
      {TSliderKey::PageDown, "PageDown"},
      {TSliderKey::PageUp, "PageUp"},
      {TSliderKey::Home, "Home"},
      {TSliderKey::End, "End"},
  }};
  for (const auto& [each, name] : names) {
    if (each == key) {
      return name;
    }
  }
  return "";
}

// A control the page does not show reads as its default, and fails the case.
bool shownFlag(int flag, const TControl& control) {
  if (flag < 0) {
    ADD_FAILURE() << "the page shows no element for " << control.name();
  }
  return flag > 0;
}

class WebBackendDriver final : public TBackendDriver {
public:
  TBackend& backend() override { return backend_; }

  // Sleeps in the case's stack until the loop has ended, waking to run each body handed to it.
  void runLoop(std::function<void()> ended) override {
    bool running = true;
    backend_.run([&] {
      ended();
      running = false;
      driverWake();
    });
    while (running) {
      driverSleep();
      if (const auto body = std::exchange(body_, nullptr)) {
        body();
      }
    }
  }

  void runInLoop(const std::function<void()>& body) override {
    body_ = body;
    driverWake();
  }

  std::string shownCaption(const TControl& control) override {
    const int size = driverCaptionSize(control.name().c_str(), isForm(control));
    if (size < 0) {
      ADD_FAILURE() << "the page shows no element for " << control.name();
      return {};
    }
    std::string caption(static_cast<std::string::size_type>(size), '\0');
    driverCaption(control.name().c_str(), isForm(control), caption.data(), size);
    caption.resize(caption.size() - 1);
    return caption;
  }

  bool shownVisible(const TControl& control) override {
    return shownFlag(driverVisible(control.name().c_str(), isForm(control)), control);
  }

  bool shownEnabled(const TControl& control) override {
    return shownFlag(driverEnabled(control.name().c_str(), isForm(control)), control);
  }

  int shownPosition(const TTrackBar& slider) override {
    const double position = driverPosition(slider.name().c_str());
    if (std::isnan(position)) {
      ADD_FAILURE() << "the page shows no slider " << slider.name();
      return 0;
    }
    return static_cast<int>(position);
  }

  TShownFont shownFont(const TControl& control) override {
    const double size = driverFontSize(control.name().c_str());
    if (std::isnan(size)) {
      ADD_FAILURE() << "the page shows no element for " << control.name();
      return {};
    }
    return {static_cast<int>(std::lround(size)), driverFontBold(control.name().c_str())};
  }

  void click(const TButton& button) override {
    EXPECT_TRUE(driverClick(button.name().c_str())) << "no click reached the page's button " << button.name();
  }

  void press(const TTrackBar& slider, TSliderKey key) override {
    EXPECT_TRUE(driverPress(slider.name().c_str(), keyName(key))) << "no key reached the page's slider " << slider.name();
  }

  void closeWindow(const TForm& form) override {
    EXPECT_TRUE(driverCloseWindow()) << "no click reached the close box of " << form.name();
  }

private:
  WebBackend backend_;
  std::function<void()> body_;
};
}  // namespace

std::unique_ptr<TBackendDriver> createBackendDriver() { return std::make_unique<WebBackendDriver>(); }
