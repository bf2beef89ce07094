# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT

# Debian's Emscripten, whose em++ finds its JavaScript tools (acorn and the rest, for the
# optimizer at link time) only through NODE_PATH. Every compile and link runs with it, so a
# plain `cmake --build` needs nothing from the shell or a preset.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
