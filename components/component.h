// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "peer.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TBackend;
class THandlerLookup;
class TLayoutProperty;

// Base of everything a layout can create: a name, an owner, and the components it owns.
class TComponent {
public:
  static constexpr std::string_view staticClassName = "TComponent";

  TComponent() = default;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  virtual ~TComponent();

  [[nodiscard]] virtual std::string_view className() const = 0;

  [[nodiscard]] const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  [[nodiscard]] TComponent* owner() const { return owner_; }
  [[nodiscard]] std::span<const std::unique_ptr<TComponent>> components() const { return components_; }

  TComponent& insertComponent(std::unique_ptr<TComponent> child);

  // While a layout is being read, property changes raise no events.
  [[nodiscard]] bool loading() const { return loading_; }
  void beginLoading() { loading_ = true; }
  void endLoading() { loading_ = false; }

  // Sets one stored property; throws TLayoutError for a property this class does not have.
  virtual void assign(const TLayoutProperty& property, const THandlerLookup& handlers);

  // Links the components this one refers to by name, once the layout has created them all.
  virtual void resolveReferences(const std::function<TComponent*(std::string_view)>&) {}

  // Creates the native peers of this component and of the components it owns, in the form
  // whose peer is the parent.
  virtual void realize(TBackend& backend, TFormPeer* parent);

  [[nodiscard]] TPeer* peer() const { return peer_.get(); }

protected:
  void destroyComponents() { components_.clear(); }
  // Gives the component its peer and brings it up to date the one way every later change
  // comes: each change in turn, so that no backend keeps a list of first changes of its own.
  void attachPeer(std::unique_ptr<TPeer> peer);
  void notify(TChange what) const {
    if (peer_) {
      peer_->changed(what);
    }
  }

private:
  std::string name_;
  TComponent* owner_ = nullptr;
  bool loading_ = false;
  std::unique_ptr<TPeer> peer_;
  std::vector<std::unique_ptr<TComponent>> components_;
};
