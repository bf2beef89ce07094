# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Compresses a file the way Debian installs documents: at most compression, and with no
# file name or time in the result, so that it is the same in every build.
# Usage: zapovik_gzip(OUTPUT.gz SOURCE), then a target that depends on OUTPUT.gz.
find_program(ZAPOVIK_GZIP gzip REQUIRED)

function(zapovik_gzip output source)
  cmake_path(GET output PARENT_PATH folder)
  cmake_path(GET output STEM LAST_ONLY name)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${folder}/${name}
    COMMAND ${ZAPOVIK_GZIP} -9nf ${folder}/${name}
    DEPENDS ${source}
    VERBATIM)
endfunction()
