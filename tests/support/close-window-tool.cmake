# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The whole-program tests' close tool (tests/program/close-window.cpp), an X client that
# asks a window to close as the window system does. It runs on the build machine, so a
# cross build makes it with the build machine's compiler.
#   zapovik_close_window_tool(VARIABLE): VARIABLE is its path, for a test's command.
function(zapovik_close_window_tool variable)
  set(source ${PROJECT_SOURCE_DIR}/tests/program/close-window.cpp)
  if(NOT CMAKE_CROSSCOMPILING)
    find_package(X11 REQUIRED)
    add_executable(zapovik-close-window ${source})
    target_link_libraries(zapovik-close-window PRIVATE zapovik-options X11::X11)
    set(${variable} $<TARGET_FILE:zapovik-close-window> PARENT_SCOPE)
    return()
  endif()
  find_program(ZAPOVIK_HOST_CXX NAMES c++ g++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  set(tool ${CMAKE_BINARY_DIR}/tests/close-window)
  add_custom_command(
    OUTPUT ${tool}
    COMMAND ${ZAPOVIK_HOST_CXX} -std=c++20 -O2 -Wall -Wextra ${source} -o ${tool} -lX11
    DEPENDS ${source}
    COMMENT "Building the close tool for the build machine"
    VERBATIM)
  add_custom_target(zapovik-close-window-tool ALL DEPENDS ${tool})
  set(${variable} ${tool} PARENT_SCOPE)
endfunction()
