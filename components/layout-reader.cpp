// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "layout-reader.h"

#include "button.h"
#include "form.h"
#include "handler-lookup.h"
#include "label.h"
#include "published.h"
#include "timer.h"
#include "trackbar.h"
#include "layout/parser.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>

namespace {

// Builds a form's components from layout text and binds them to the form's published fields.
// readLayout() creates and fills the children in a vector of its own, links their references and
// checks the fields before it touches the form. An error in a child therefore leaves the form
// without components or bound fields; a bad property of the form itself is met later, but still
// before any child is inserted.
template <class T>
std::unique_ptr<TComponent> make() {
  return std::make_unique<T>();
}

// Pairs a stored class name with the function that makes it, so createComponent() needs no branch
// for each class.
struct ComponentClass {
  std::string_view name;
  std::unique_ptr<TComponent> (*create)();
};

constexpr std::array<ComponentClass, 4> componentClasses{{
    {TLabel::staticClassName, make<TLabel>},
    {TButton::staticClassName, make<TButton>},
    {TTrackBar::staticClassName, make<TTrackBar>},
    {TTimer::staticClassName, make<TTimer>},
}};

// The handlers a layout may name: the optional ones only where it has the optional part.
class PublishedHandlers final : public THandlerLookup {
public:
  PublishedHandlers(const TPublished& published, bool optionalPart)
      : published_(published), optionalPart_(optionalPart) {}

  [[nodiscard]] const TNotifyEvent* find(std::string_view handlerName) const override {
    for (const auto& method : published_.methods()) {
      // Without the optional part an optional handler counts as missing, so a layout that names it
      // fails in handlerFor().
      if (method.name == handlerName && (optionalPart_ || !method.optional)) {
        return &method.handler;
      }
    }
    return nullptr;
  }

private:
  // Held by reference, and find() returns pointers into it, so the TPublished must outlive this
  // object.
  const TPublished& published_;
  bool optionalPart_;
};

// Whether the layout has the form's optional part: any of its optional fields.
bool hasOptionalPart(const TPublished& published, const TLayoutNode& root) {
  // One optional field is enough. If A and B are optional and the layout has only A, this is true,
  // and checkFields() then throws for the missing B.
  return std::any_of(published.fields().begin(), published.fields().end(), [&root](const TPublished::Field& field) {
    return field.optional && std::any_of(root.children.begin(), root.children.end(),
                                         [&field](const TLayoutNode& node) { return node.name == field.name; });
  });
}

std::unique_ptr<TComponent> createComponent(const TLayoutNode& node) {
  for (const auto& componentClass : componentClasses) {
    if (componentClass.name == node.className) {
      auto component = componentClass.create();
      component->setName(node.name);
      return component;
    }
  }
  throw TLayoutError(node.where, "unknown class " + node.className + " of " + node.name);
}

void assignAll(TComponent& component, const TLayoutNode& node, const THandlerLookup& handlers) {
  // Loading stays on after this function returns; readLayout() ends it once the fields are bound.
  component.beginLoading();
  for (const auto& property : node.properties) {
    component.assign(property, handlers);
  }
}

std::vector<std::unique_ptr<TComponent>> createChildren(const TLayoutNode& root, const THandlerLookup& handlers) {
  std::vector<std::unique_ptr<TComponent>> children;
  // Starts with the form's own name, so a child cannot take it either.
  std::set<std::string, std::less<>> names{root.name};
  for (const auto& node : root.children) {
    // Layouts are one level deep: the form holds components, and these hold none.
    if (!node.children.empty()) {
      throw TLayoutError(node.children.front().where, node.name + " cannot hold other components");
    }
    if (!names.insert(node.name).second) {
      throw TLayoutError(node.where, "duplicate name " + node.name);
    }
    auto& child = children.emplace_back(createComponent(node));
    assignAll(*child, node, handlers);
  }
  return children;
}

TComponent* findByName(const std::vector<std::unique_ptr<TComponent>>& components, std::string_view name) {
  for (const auto& component : components) {
    if (component->name() == name) {
      return component.get();
    }
  }
  return nullptr;
}

// Checks every field before binding any, so that a failed read leaves all of them unset. The
// optional ones are needed where the layout has the optional part, all of them.
void checkFields(const TPublished& published, bool optionalPart,
                 const std::vector<std::unique_ptr<TComponent>>& children, std::string_view formClass) {
  for (const auto& field : published.fields()) {
    const TComponent* component = findByName(children, field.name);
    if (component == nullptr && field.optional && !optionalPart) {
      continue;
    }
    if (component == nullptr) {
      throw TLayoutError("field " + field.name + " of " + std::string(formClass) + " is not created by the layout");
    }
    // The class must match exactly by name; a derived class would be refused.
    if (component->className() != field.className) {
      throw TLayoutError("field " + field.name + " of " + std::string(formClass) + " is a " +
                         std::string(field.className) + ", but the layout creates a " +
                         std::string(component->className()));
    }
  }
}

}  // namespace

void readLayout(TForm& form, std::string_view text) {
  const TLayoutNode root = parseLayout(text);
  if (root.className != form.className()) {
    throw TLayoutError(root.where, "the layout is for " + root.className + ", not for " + std::string(form.className()));
  }
  const TPublished published = form.published();
  const bool optionalPart = hasOptionalPart(published, root);
  const PublishedHandlers handlers(published, optionalPart);

  auto children = createChildren(root, handlers);
  for (const auto& child : children) {
    // The pointers found here stay valid when the children move into the form, as only ownership
    // moves, not the objects.
    child->resolveReferences([&children](std::string_view name) { return findByName(children, name); });
  }
  checkFields(published, optionalPart, children, form.className());
  form.setName(root.name);
  // The form's own properties come after the checks on its children, so a layout with a bad child
  // leaves them unset.
  assignAll(form, root, handlers);

  for (auto& child : children) {
    // The move leaves a null entry in children, so from here on the components are reached through
    // the form.
    TComponent& inserted = form.insertComponent(std::move(child));
    for (const auto& field : published.fields()) {
      // A component with no field of its name is still owned by the form, just not bound.
      if (field.name == inserted.name()) {
        field.bind(inserted);
      }
    }
  }
  form.endLoading();
  for (const auto& child : form.components()) {
    child->endLoading();
  }
}
