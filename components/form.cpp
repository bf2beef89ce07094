// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "form.h"

#include "backend.h"
#include "layout/property.h"
#include "published.h"

#include <array>
#include <climits>

namespace {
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
  closed_ = true;
  hide();
  onClosed_();
}

TPublished TForm::published() { return {}; }

void TForm::assign(const TLayoutProperty& property, const THandlerLookup& handlers) {
  const std::string& name = property.name();
  if (name == "BorderStyle") {
    borderStyle_ = property.asEnum<TFormBorderStyle>(borderStyles);
  } else if (name == "Position") {
    // The stored place is the only placement offered.
    (void)property.asEnum<TFormPosition>(positions);
  } else if (name == "ClientWidth") {
    setBounds({bounds().left, bounds().top, property.asInteger(0, INT16_MAX), bounds().height});
  } else if (name == "ClientHeight") {
    setBounds({bounds().left, bounds().top, bounds().width, property.asInteger(0, INT16_MAX)});
  } else {
    TControl::assign(property, handlers);
  }
}

void TForm::realize(TBackend& backend, TPeer*) {
  setPeer(backend.createPeer(*this));
  TComponent::realize(backend, peer());
  notify(TChange::TabOrder);
}
