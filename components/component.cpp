// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "component.h"

#include "layout/error.h"
#include "layout/property.h"

// Keeps the ownership tree: a parent holds its children, realizes them in insertion order and
// destroys them before its own peer. A property that no derived class has taken ends here as a
// layout error.
TComponent::~TComponent() {
  // Owned components go first: their native peers live inside this one's.
  destroyComponents();
  peer_.reset();
}

TComponent& TComponent::insertComponent(std::unique_ptr<TComponent> child) {
  child->owner_ = this;
  return *components_.emplace_back(std::move(child));
}

void TComponent::assign(const TLayoutProperty& property, const THandlerLookup&) {
  throw TLayoutError(property.where(), "unknown property " + property.name() + " of " + std::string(className()));
}

void TComponent::attachPeer(std::unique_ptr<TPeer> peer) {
  // Stored before the replay, so that peer() already answers while the new peer handles its first
  // changes.
  peer_ = std::move(peer);
  for (const TChange what : everyChange) {
    peer_->changed(what);
  }
}

void TComponent::realize(TBackend& backend, TFormPeer* parent) {
  for (const auto& child : components_) {
    child->realize(backend, parent);
  }
}
