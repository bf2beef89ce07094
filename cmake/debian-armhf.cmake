# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Cross-builds 32-bit ARM Linux programs (a Raspberry Pi with 32-bit Raspberry Pi OS, from
# the Pi 2 on) with Debian's armhf cross compiler: ARMv7 with hardware floating point.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(ZAPOVIK_DEBIAN_ARCHITECTURE armhf)
set(ZAPOVIK_QEMU_PROGRAM qemu-arm)
set(ZAPOVIK_ELF_MACHINE ARM)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
