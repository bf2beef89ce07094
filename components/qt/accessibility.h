// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

// Makes screen readers see a form as a window named by its caption, and the program by its
// display name. Needs the application object.
void installAccessibility();
