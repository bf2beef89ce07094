// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "resources.h"

#include "text.h"

#include <windows.h>

std::optional<std::string_view> findProgramResource(std::string_view name) {
  HMODULE program = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(program, widen(name).c_str(), RT_RCDATA);
  if (found == nullptr) {
    return std::nullopt;
  }
  HGLOBAL loaded = LoadResource(program, found);
  const void* data = loaded == nullptr ? nullptr : LockResource(loaded);
  if (data == nullptr) {
    return std::nullopt;
  }
  // A loaded resource lives as long as the program's image; it needs no freeing.
  return std::string_view(static_cast<const char*>(data), SizeofResource(program, found));
}
