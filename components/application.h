// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "backend.h"
#include "component.h"
#include "form.h"

#include <functional>
#include <memory>
#include <stdexcept>

// A stored layout that a form class needs and the program does not carry.
class EResNotFound : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The program's application object: owns its forms, reads each one's stored layout from
// the backend's resources, and runs the backend's event loop until the main form (the first
// one created) closes. Where the platform owns the loop (a page), the loop outlives the call
// that starts it, so the application must too: whoever owns it frees it when its loop ends.
class TApplication : public TComponent {
public:
  static constexpr std::string_view staticClassName = "TApplication";
  [[nodiscard]] std::string_view className() const override { return staticClassName; }

  explicit TApplication(std::unique_ptr<TBackend> backend);
  ~TApplication() override;
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // When set, creating a form whose stored layout is missing fails instead of giving an empty form.
  void setRequireDerivedFormResource(bool required) { requireDerivedFormResource_ = required; }

  void initialize() {}

  // Creates a form of class F from its stored layout (the resource named after its class,
  // in capitals). The reference is set as soon as the form exists, before the layout is read.
  template <class F>
  void createForm(F*& reference) {
    createForm(reference, F::staticClassName);
  }
  // The same from the layout of another name, for a program that holds more than one for the
  // class: the name is that of its resource, as the class's would be, in capitals.
  template <class F>
  void createForm(F*& reference, std::string_view layoutName) {
    auto form = std::make_unique<F>();
    reference = form.get();
    adoptForm(std::move(form), layoutName);
  }

  // A resource of the program's (TBackend::findResource).
  [[nodiscard]] std::optional<std::string_view> findResource(std::string_view name) const {
    return backend_->findResource(name);
  }

  [[nodiscard]] TForm* mainForm() const { return mainForm_; }

  // Shows the main form and handles events until it closes, then calls `ended`, which may
  // free the application (TBackend::run). On a desktop it returns then; on a page it returns
  // once the window shows.
  void run(std::function<void()> ended);
  void terminate();
  [[nodiscard]] bool terminated() const { return terminated_; }

private:
  void adoptForm(std::unique_ptr<TForm> form, std::string_view layoutName);

  std::unique_ptr<TBackend> backend_;
  TForm* mainForm_ = nullptr;
  bool requireDerivedFormResource_ = false;
  bool terminated_ = false;
};
