# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT

# The site's programs built again as JavaScript alone (Emscripten's wasm2js), for a browser
# that refuses WebAssembly: by its page's policy, which a browser that does not know
# 'wasm-unsafe-eval' reads so (Safari before 16), by a setting, or by having none. They are
# a build of their own, of these sources with ZAPOVIK_WEB_JAVASCRIPT, as their exceptions are
# JavaScript's, which every file is compiled for; it is brought up to date with this one.
# Each program's page loads PROGRAM-js.js, beside PROGRAM.js, only where it must
# (components/web/page-loader.js), and checks it against the hash its own script holds.
# An older Emscripten (Debian 12's 3.1.6) keeps such a program's memory in a file of its own,
# which the page would fetch unchecked: its pages have no such build, and say in Ukrainian
# which browsers they need (page-errors.js). Debian 13's 3.1.69 keeps it in the script.
if(EMSCRIPTEN_VERSION VERSION_LESS 3.1.69)
  message(STATUS "The programs built as JavaScript need Emscripten 3.1.69 or later: not built with ${EMSCRIPTEN_VERSION}")
  function(zapovik_web_page_javascript_build target)
  endfunction()
  return()
endif()
include(ExternalProject)
set(zapovik_javascript_build ${PROJECT_BINARY_DIR}/javascript)
set(zapovik_javascript_programs zapovik zapovik-fixed)
list(TRANSFORM zapovik_javascript_programs REPLACE "(.+)" "${zapovik_javascript_build}/app/\\1.js"
     OUTPUT_VARIABLE zapovik_javascript_outputs)
ExternalProject_Add(zapovik-javascript
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${zapovik_javascript_build}
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
             -DZAPOVIK_WEB_JAVASCRIPT=ON -DBUILD_TESTING=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${zapovik_javascript_programs}
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${zapovik_javascript_outputs}
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON)

# The program's page takes its build as JavaScript too: PROGRAM-js.js beside PROGRAM.js,
# which holds its hash (web-wasm-integrity.cmake, after each link of either).
function(zapovik_web_page_javascript_build target)
  set(built ${zapovik_javascript_build}/app/${target}.js)
  add_dependencies(${target} zapovik-javascript)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${built})
  set_target_properties(${target} PROPERTIES ZAPOVIK_JAVASCRIPT_BUILD ${built})
  # In the site's zip beside the program; the site's worker does not keep it, as no page
  # that runs WebAssembly needs it.
  install(FILES $<TARGET_FILE_DIR:${target}>/${target}-js.js DESTINATION .)
endfunction()
