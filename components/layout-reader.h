// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

class TForm;

// Fills a form from layout text: creates its components in file order, sets their
// properties, binds its published fields and event handlers, and raises no event.
// On error it throws TLayoutError and the form gets no components and no bindings.
void readLayout(TForm& form, std::string_view text);
