// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "callback.h"

namespace {
// The GUI thread is the only one that runs window procedures.
std::exception_ptr kept;
}  // namespace

void keepCallbackException(std::exception_ptr exception) noexcept {
  if (kept == nullptr) {
    kept = std::move(exception);
  }
  // A modal loop of the window system (a move of the window, a menu) ends on a quit too.
  PostQuitMessage(1);
}

std::exception_ptr takeCallbackException() noexcept { return std::exchange(kept, nullptr); }
