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
// create, of which class, and which handlers its events may name. The optional fields and
// methods are the one part of the window that some of its layouts leave out: a layout
// creates all of those fields or none, without them they stay null, and only a layout with
// them may name those methods.
class TPublished {
public:
  struct Field {
    std::string name;
    std::string_view className;
    std::function<void(TComponent&)> bind;
    bool optional;
  };
  struct Method {
    std::string name;
    TNotifyEvent handler;
    bool optional;
  };

  template <class T>
  TPublished& field(std::string name, T*& reference) {
    return addField(std::move(name), reference, false);
  }
  template <class T>
  TPublished& optionalField(std::string name, T*& reference) {
    return addField(std::move(name), reference, true);
  }

  template <class F>
  TPublished& method(std::string name, F& form, void (F::*handler)(TComponent&)) {
    return addMethod(std::move(name), form, handler, false);
  }
  template <class F>
  TPublished& optionalMethod(std::string name, F& form, void (F::*handler)(TComponent&)) {
    return addMethod(std::move(name), form, handler, true);
  }

  [[nodiscard]] const std::vector<Field>& fields() const { return fields_; }
  [[nodiscard]] const std::vector<Method>& methods() const { return methods_; }

private:
  template <class T>
  TPublished& addField(std::string name, T*& reference, bool optional) {
    fields_.push_back({std::move(name), T::staticClassName,
                       [&reference](TComponent& component) { reference = dynamic_cast<T*>(&component); }, optional});
    return *this;
  }
  template <class F>
  TPublished& addMethod(std::string name, F& form, void (F::*handler)(TComponent&), bool optional) {
    methods_.push_back({std::move(name), [&form, handler](TComponent& sender) { (form.*handler)(sender); }, optional});
    return *this;
  }

  std::vector<Field> fields_;
  std::vector<Method> methods_;
};
