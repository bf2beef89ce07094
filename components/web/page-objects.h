// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

// The page side (page-peers.js) keeps what the program makes there, DOM nodes and browser timers
// alike, and knows each by number. Their events come back, with a number, to the handler
// that listens to them.
using WebEventHandler = std::function<void(int value)>;

void listenToPageObject(int id, WebEventHandler handler);
// Removes the object from the page, with its listeners and any timeout it has set.
void destroyPageObject(int id);
