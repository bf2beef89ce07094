// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "component.h"
#include "events.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The table a form class publishes for its stored layout: which fields the layout must
// create, of which class, and which handlers its events may name.
class TPublished {
public:
  struct Field {
    std::string name;
    std::string_view className;
    std::function<void(TComponent&)> bind;
  };
  struct Method {
    std::string name;
    TNotifyEvent handler;
  };

  template <class T>
  TPublished& field(std::string name, T*& reference) {
    fields_.push_back({std::move(name), T::staticClassName, [&reference](TComponent& component) {
                         reference = dynamic_cast<T*>(&component);
                       }});
    return *this;
  }

  template <class F>
  TPublished& method(std::string name, F& form, void (F::*handler)(TComponent&)) {
    methods_.push_back({std::move(name), [&form, handler](TComponent& sender) { (form.*handler)(sender); }});
    return *this;
  }

  [[nodiscard]] const std::vector<Field>& fields() const { return fields_; }
  [[nodiscard]] const std::vector<Method>& methods() const { return methods_; }

private:
  std::vector<Field> fields_;
  std::vector<Method> methods_;
};
