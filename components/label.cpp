// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "label.h"

#include "backend.h"
#include "layout/property.h"

#include <array>

namespace {
// Reads a label's layout properties and links it to the control it names in two steps: assign
// keeps the property, and resolveReferences looks the name up once all components exist.
constexpr std::array<std::pair<std::string_view, TAlignment>, 3> alignments{{
    {"taLeftJustify", TAlignment::LeftJustify},
    {"taCenter", TAlignment::Center},
    {"taRightJustify", TAlignment::RightJustify},
}};
}  // namespace

TLabel::TLabel() = default;

// Defined here, where TLayoutProperty is complete, as the unique_ptr member must be able to delete
// it.
TLabel::~TLabel() = default;

void TLabel::setAlignment(TAlignment alignment) {
  if (alignment != alignment_) {
    alignment_ = alignment;
    notify(TChange::Alignment);
  }
}

void TLabel::assign(const TLayoutProperty& property, const THandlerLookup& handlers) {
  if (property.name() == "Alignment") {
    setAlignment(property.asEnum<TAlignment>(alignments));
  } else if (property.name() == "FocusControl") {
    (void)property.asName();
    // A copy of the whole property, not just the name, so that a failed lookup later can still
    // raise its error through it.
    focusControlReference_ = std::make_unique<const TLayoutProperty>(property);
  } else if (property.name() == "AutoSize") {
    // Labels keep their stored box; sizing to the text is not offered.
    if (property.asBoolean()) {
      throw property.error("only False is supported");
    }
  } else {
    TControl::assign(property, handlers);
  }
}

void TLabel::resolveReferences(const std::function<TComponent*(std::string_view)>& findSibling) {
  if (!focusControlReference_) {
    return;
  }
  const std::string& target = focusControlReference_->asName();
  // The cast gives null both for an unknown name and for a component that is no control, so one
  // test refuses both, and the label itself.
  focusControl_ = dynamic_cast<TControl*>(findSibling(target));
  if (focusControl_ == nullptr || focusControl_ == this) {
    throw focusControlReference_->error("no control " + target + " to name");
  }
}

void TLabel::realize(TBackend& backend, TFormPeer* parent) {
  attachPeer(backend.createPeer(*this, *parent));
}
