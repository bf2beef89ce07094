// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class TComponent;

// Every handler receives the component that raised the event.
using TNotifyEvent = std::function<void(TComponent& sender)>;

inline const TNotifyEvent doNothing = [](TComponent&) {};
