# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Cross-builds 64-bit ARM Linux programs (a Raspberry Pi 3, 4 or 5 with 64-bit Raspberry Pi
# OS, other ARM computers with Debian) with Debian's aarch64 cross compiler.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(ZAPOVIK_DEBIAN_ARCHITECTURE arm64)
set(ZAPOVIK_QEMU_PROGRAM qemu-aarch64)
set(ZAPOVIK_ELF_MACHINE AArch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
