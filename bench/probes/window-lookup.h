// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "screen-image.h"

#include <optional>
#include <sys/types.h>

// The process that says it owns `window` through _NET_WM_PID, as Qt sets it.
std::optional<pid_t> windowOwnerPid(const XConnection& connection, Window window);

// Where the window's client area is on the screen; none once the window is gone.
std::optional<ScreenRect> windowScreenRect(const XConnection& connection, Window window);
