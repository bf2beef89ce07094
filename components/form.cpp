// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "form.h"

#include "backend.h"
#include "label.h"
#include "layout/property.h"
#include "published.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {
// Turns stored form properties into state, closes the form once, and lists its directly owned
// controls for tabbing and its labels that name others. Realizing makes the window's peer first,
// then those of the components inside it.
constexpr std::array<std::pair<std::string_view, TFormBorderStyle>, 2> borderStyles{{
    {"bsSizeable", TFormBorderStyle::Sizeable},
    {"bsSingle", TFormBorderStyle::Single},
}};

enum class TFormPosition { Designed };
constexpr std::array<std::pair<std::string_view, TFormPosition>, 1> positions{{
    {"poDesigned", TFormPosition::Designed},
}};
}  // namespace

void TForm::close() {
  if (closed_) {
    return;
  }
  // Set before hiding and before the callback, so that a close() made from either returns at once
  // and onClosed_ runs only once.
  closed_ = true;
  hide();
  onClosed_();
}

std::vector<const TControl*> TForm::tabStops() const {
  std::vector<const TControl*> stops;
  for (const auto& component : components()) {
    const auto* control = dynamic_cast<const TControl*>(component.get());
    if (control != nullptr && control->tabOrder() >= 0) {
      stops.push_back(control);
    }
  }
  // Stable, so equal orders keep the order of insertion: A=1, B=0, C=1 gives B, A, C.
  std::stable_sort(stops.begin(), stops.end(),
                   [](const TControl* a, const TControl* b) { return a->tabOrder() < b->tabOrder(); });
  return stops;
}

std::vector<const TLabel*> TForm::namingLabels() const {
  std::vector<const TLabel*> labels;
  for (const auto& component : components()) {
    const auto* label = dynamic_cast<const TLabel*>(component.get());
    if (label != nullptr && label->focusControl() != nullptr) {
      labels.push_back(label);
    }
  }
  return labels;
}

TPublished TForm::published() { return {}; }

TFontStandIns TForm::fontStandIns() const { return {}; }

void TForm::assign(const TLayoutProperty& property, const THandlerLookup& handlers) {
  const std::string& name = property.name();
  if (name == "BorderStyle") {
    borderStyle_ = property.asEnum<TFormBorderStyle>(borderStyles);
  } else if (name == "Position") {
    // The stored place is the only placement offered.
    (void)property.asEnum<TFormPosition>(positions);
  } else if (name == "ClientWidth") {
    // Replaces the width alone: bounds of 10, 20, 300, 200 with a ClientWidth of 400 become 10,
    // 20, 400, 200.
    setBounds({bounds().left, bounds().top, property.asInteger(0, INT16_MAX), bounds().height});
  } else if (name == "ClientHeight") {
    setBounds({bounds().left, bounds().top, bounds().width, property.asInteger(0, INT16_MAX)});
  } else {
    TControl::assign(property, handlers);
  }
}

void TForm::realize(TBackend& backend, TFormPeer*) {
  std::unique_ptr<TFormPeer> made = backend.createPeer(*this);
  TFormPeer& window = *made;
  // The move empties made, but the peer stays where it is on the heap, so window remains valid for
  // the children, which need it as their parent.
  attachPeer(std::move(made));
  TComponent::realize(backend, &window);
  window.controlsMade();
}
