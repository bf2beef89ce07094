# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Writes into a web program's .js the hash of the .wasm it was linked with, where its loader
# (components/web/page-loader.js) keeps it (zapovikWasmIntegrity), so that the page refuses
# a .wasm of another build. Run after each link, and again on a .wasm that has changed since.
#   cmake -DPROGRAM=folder/program.js -P web-wasm-integrity.cmake
include(${CMAKE_CURRENT_LIST_DIR}/subresource-integrity.cmake)

string(REGEX REPLACE "\\.js$" ".wasm" wasm ${PROGRAM})
zapovik_subresource_integrity(${wasm} integrity)
file(READ ${PROGRAM} script)
string(REGEX MATCHALL "zapovikWasmIntegrity *= *[\"'][^\"']*[\"']" found "${script}")
list(LENGTH found count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${PROGRAM}: expected one zapovikWasmIntegrity, found ${count}")
endif()
string(REGEX REPLACE "(zapovikWasmIntegrity *= *[\"'])[^\"']*" "\\1${integrity}" script "${script}")
file(WRITE ${PROGRAM} "${script}")
