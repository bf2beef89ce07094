# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Writes into a web program's .js the hash of the .wasm it was linked with, where its loader
# (components/web/page-loader.js) keeps it (zapovikWasmIntegrity), so that the page refuses
# a .wasm of another build. With JAVASCRIPT, the same program built as JavaScript alone,
# copied beside it as PROGRAM-js.js, and its hash (zapovikJavaScriptIntegrity). Run after
# each link, and again on a .wasm that has changed since.
#   cmake -DPROGRAM=folder/program.js [-DJAVASCRIPT=other/program.js] -P web-wasm-integrity.cmake
include(${CMAKE_CURRENT_LIST_DIR}/subresource-integrity.cmake)

file(READ ${PROGRAM} script)
function(write_integrity name file)
  zapovik_subresource_integrity(${file} integrity)
  string(REGEX MATCHALL "${name} *= *[\"'][^\"']*[\"']" found "${script}")
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${PROGRAM}: expected one ${name}, found ${count}")
  endif()
  string(REGEX REPLACE "(${name} *= *[\"'])[^\"']*" "\\1${integrity}" script "${script}")
  set(script "${script}" PARENT_SCOPE)
endfunction()

string(REGEX REPLACE "\\.js$" ".wasm" wasm ${PROGRAM})
write_integrity(zapovikWasmIntegrity ${wasm})
if(JAVASCRIPT)
  string(REGEX REPLACE "\\.js$" "-js.js" copy ${PROGRAM})
  file(COPY_FILE ${JAVASCRIPT} ${copy} ONLY_IF_DIFFERENT)
  write_integrity(zapovikJavaScriptIntegrity ${copy})
endif()
file(WRITE ${PROGRAM} "${script}")
