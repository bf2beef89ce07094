// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "loop-fixture.h"

#include <exception>
#include <utility>

namespace {

// The driver's backend, lent to the case's application: it passes everything on, and its
// loop through the driver, which runs the case's body in it.
class LentBackend final : public TBackend {
public:
  explicit LentBackend(TBackendDriver& driver) : driver_(driver), backend_(driver.backend()) {}

  std::unique_ptr<TFormPeer> createPeer(TForm& form) override { return backend_.createPeer(form); }
  std::unique_ptr<TPeer> createPeer(TLabel& label, TFormPeer& form) override {
    return backend_.createPeer(label, form);
  }
  std::unique_ptr<TPeer> createPeer(TButton& button, TFormPeer& form) override {
    return backend_.createPeer(button, form);
  }
  std::unique_ptr<TPeer> createPeer(TTrackBar& trackBar, TFormPeer& form) override {
    return backend_.createPeer(trackBar, form);
  }
  std::unique_ptr<TPeer> createPeer(TTimer& timer) override { return backend_.createPeer(timer); }
  void run(std::function<void()> ended) override { driver_.runLoop(std::move(ended)); }
  void quit() override { backend_.quit(); }
  [[nodiscard]] std::optional<std::string_view> findResource(std::string_view name) const override {
    return backend_.findResource(name);
  }

private:
  TBackendDriver& driver_;
  TBackend& backend_;
};

}  // namespace

InTheLoop::InTheLoop() : application(std::make_unique<TApplication>(std::make_unique<LentBackend>(*driver))) {}

void InTheLoop::runLoop(const std::function<void()>& body, std::chrono::milliseconds limit) {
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
  try {
    application->run([] {});
  } catch (...) {
    // What a handler threw comes out of the loop for the case to catch; the timers,
    // whose handlers hold this frame, must not go off after it.
    starter_.setEnabled(false);
    watchdog_.setEnabled(false);
    throw;
  }
  watchdog_.setEnabled(false);
  EXPECT_FALSE(timedOut) << "the loop still ran " << limit.count() << " ms after the case began in it";
}

void InTheLoop::runWith(const std::function<void()>& body) {
  runLoop(
      [&] {
        body();
        if (!application->terminated()) {
          endLoop();
        }
      },
      std::chrono::milliseconds(10'000));
}
