# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT

# The fixed build's program under a name of its own, built from app/main.cpp with only the
# resources given (none: without its stored layout), for the tests of the start-up errors.
# WIN32 makes it a Windows GUI program, with the programs' manifest and version resources.
# Usage: zapovik_add_startup_error_program(name [WIN32] [RESOURCES name file ...])
function(zapovik_add_startup_error_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WIN32" "" "RESOURCES")
  if(arg_WIN32)
    add_executable(${name} WIN32 ${PROJECT_SOURCE_DIR}/app/main.cpp ${PROJECT_SOURCE_DIR}/app/built-in-window.cpp)
    zapovik_windows_program_resources(${name} ${arg_RESOURCES})
  else()
    add_executable(${name} ${PROJECT_SOURCE_DIR}/app/main.cpp ${PROJECT_SOURCE_DIR}/app/built-in-window.cpp)
    zapovik_embed_resources(${name} ${arg_RESOURCES})
  endif()
  target_compile_definitions(${name} PRIVATE ZAPOVIK_PROGRAM_NAME="${name}")
  target_link_libraries(${name} PRIVATE zapovik-window-fixed zapovik::backend)
endfunction()
