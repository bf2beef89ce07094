// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <exception>
#include <utility>

// Win32 calls the window procedures from its own frames, which a C++ exception cannot
// unwind: 32-bit programs unwind by DWARF tables, which Windows' DLLs do not have. So each
// window procedure does its work through fromWin32: an exception is kept and ends the
// event loop, which throws it again from the backend's own frames.
void keepCallbackException(std::exception_ptr exception) noexcept;
// The exception a window procedure kept, if any, which it no longer keeps.
[[nodiscard]] std::exception_ptr takeCallbackException() noexcept;

template <class Work>
LRESULT fromWin32(Work&& work) noexcept {
  try {
    return std::forward<Work>(work)();
  } catch (...) {
    keepCallbackException(std::current_exception());
    return 0;
  }
}
