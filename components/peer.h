// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>

// What changed on a component, so that its native peer re-reads just that. A peer's switch
// lists every value, with no default, so that a new one stops the build where a peer does
// not say what it does with it. A new peer is told every one in turn (TComponent::attachPeer),
// so the same switch shows its first state.
enum class TChange {
  Bounds,
  Visible,
  Enabled,
  Caption,
  // The control's own font, or its form's, which reaches every control that takes it.
  Font,
  Alignment,
  Range,
  Position,
  Timer,
};

namespace change_detail {
// Whether the number is that of a change. The switch lists every value with no default
// (-Werror=switch), so that a new one stops the build here until it is listed, and with it
// joins every new peer's first state; the values are the enumeration's own, 0 on.
constexpr bool isChange(int value) {
  switch (static_cast<TChange>(value)) {
  case TChange::Bounds:
  case TChange::Visible:
  case TChange::Enabled:
  case TChange::Caption:
  case TChange::Font:
  case TChange::Alignment:
  case TChange::Range:
  case TChange::Position:
  case TChange::Timer:
    return true;
  }
  return false;
}

constexpr std::size_t changeCount() {
  std::size_t count = 0;
  while (isChange(static_cast<int>(count))) {
    ++count;
  }
  return count;
}
}  // namespace change_detail

// Every change, in the order in which a new peer is brought up to date.
inline constexpr std::array<TChange, change_detail::changeCount()> everyChange = [] {
  std::array<TChange, change_detail::changeCount()> changes{};
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i] = static_cast<TChange>(i);
  }
  return changes;
}();

// The native counterpart of a component, made by a backend once the form is shown.
class TPeer {
public:
  TPeer() = default;
  TPeer(const TPeer&) = delete;
  TPeer& operator=(const TPeer&) = delete;
  virtual ~TPeer() = default;

  virtual void changed(TChange what) = 0;
};

// A form's peer, the parent of its controls' peers, told besides once they have all been made.
class TFormPeer : public TPeer {
public:
  virtual void controlsMade() = 0;
};
