# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Cross-builds Linux programs with Debian's cross compiler for the architecture the including
# toolchain file sets (CMAKE_SYSTEM_PROCESSOR, CMAKE_LIBRARY_ARCHITECTURE, the Debian
# architecture ZAPOVIK_DEBIAN_ARCHITECTURE, readelf's name of its processor
# ZAPOVIK_ELF_MACHINE and qemu-user's program for it), against that
# architecture's own Debian packages, installed beside the build machine's by multiarch
# (scripts/install-deps.sh): Qt 6 and the rest come from Debian, as on the architecture itself,
# and dpkg knows them, so that the .deb's dependencies are read from them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${CMAKE_LIBRARY_ARCHITECTURE}-gcc)
set(CMAKE_CXX_COMPILER ${CMAKE_LIBRARY_ARCHITECTURE}-g++)
# The architecture's libraries and CMake packages are in its multiarch folders of /usr, which
# CMAKE_LIBRARY_ARCHITECTURE leads the searches to; the build machine's programs (moc, if
# ever, icotool, convert) stay the build machine's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# The programs and tests run under qemu-user on the build machine, with the architecture's
# own loader and libraries from the same folders.
find_program(ZAPOVIK_QEMU ${ZAPOVIK_QEMU_PROGRAM} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZAPOVIK_QEMU})
