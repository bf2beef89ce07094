# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Cross-builds 32-bit Windows programs with Debian's mingw-w64, for the 32-bit Windows that
# older school computers carry; they run on 64-bit Windows too.
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
