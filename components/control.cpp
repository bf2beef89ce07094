// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "control.h"

#include "font-property.h"
#include "layout/property.h"

#include <climits>

// Keeps the state that controls share. Each setter notifies the peer only when its value really
// changes, and before a peer exists the value is just stored for later.
void TControl::setBounds(const TBounds& bounds) {
  if (bounds != bounds_) {
    bounds_ = bounds;
    notify(TChange::Bounds);
  }
}

void TControl::setVisible(bool visible) {
  if (visible != visible_) {
    visible_ = visible;
    notify(TChange::Visible);
  }
}

void TControl::setEnabled(bool enabled) {
  if (enabled != enabled_) {
    enabled_ = enabled;
    notify(TChange::Enabled);
  }
}

void TControl::setCaption(std::string caption) {
  if (caption != caption_) {
    caption_ = std::move(caption);
    notify(TChange::Caption);
  }
}

// Climbs the owners while parentFont_ is set. A form owned by something that is no control ends
// the climb with its own font_.
const TFont& TControl::font() const {
  if (parentFont_) {
    if (const auto* parent = dynamic_cast<const TControl*>(owner())) {
      return parent->font();
    }
  }
  return font_;
}

void TControl::setFont(const TFont& font) {
  // This must be a copy: font() may return a reference to font_, which is overwritten two lines
  // below.
  const TFont shown = this->font();
  parentFont_ = false;
  font_ = font;
  if (this->font() != shown) {
    fontChanged();
  }
}

void TControl::fontChanged() const {
  notify(TChange::Font);
  for (const auto& component : components()) {
    const auto* control = dynamic_cast<const TControl*>(component.get());
    // A child with its own font stops the descent, as neither it nor what it owns shows the
    // changed font.
    if (control != nullptr && control->parentFont_) {
      control->fontChanged();
    }
  }
}

void TControl::assign(const TLayoutProperty& property, const THandlerLookup& handlers) {
  const std::string& name = property.name();
  // Each of the four bounds properties edits one member of this copy. For any other property the
  // copy stays equal to bounds_, so the setBounds() at the end does nothing.
  TBounds bounds = bounds_;
  if (name == "Left") {
    bounds.left = property.asInteger(INT16_MIN, INT16_MAX);
  } else if (name == "Top") {
    bounds.top = property.asInteger(INT16_MIN, INT16_MAX);
  } else if (name == "Width") {
    bounds.width = property.asInteger(0, INT16_MAX);
  } else if (name == "Height") {
    bounds.height = property.asInteger(0, INT16_MAX);
  } else if (name == "Caption") {
    setCaption(property.asString());
  } else if (name == "Visible") {
    setVisible(property.asBoolean());
  } else if (name == "Enabled") {
    setEnabled(property.asBoolean());
  } else if (name == "TabOrder") {
    setTabOrder(property.asInteger(0, INT16_MAX));
  } else if (name == "ParentFont") {
    parentFont_ = property.asBoolean();
  } else if (name.starts_with("Font.")) {
    TFont font = font_;
    assignFontProperty(font, property);
    font_ = font;
    // A stored font property detaches the control from its parent's font; a ParentFont read later
    // can attach it again, so their order in the layout matters.
    parentFont_ = false;
  } else {
    TComponent::assign(property, handlers);
  }
  setBounds(bounds);
}
