# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Authenticode signing of the packages' files with osslsigncode (SHA-256), when the packages
# are given a key: CPACK_ZAPOVIK_SIGNING_KEY, a PKCS#12 file holding the certificate and its
# private key, and CPACK_ZAPOVIK_SIGNING_PASSWORD_FILE, a file holding its password (never
# the password itself, which would show in the process list). Without them nothing is signed.
#
# A file is signed into a copy, which replaces it only once signed. Whatever stops the signing
# stops the packaging with one line that names the problem, and takes away the packages of
# this name in the output folder, so that an unsigned one from an earlier run is not taken
# for the signed one.

function(zapovik_signing_failed problem)
  file(REMOVE ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.zip
              ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi)
  # The leading space keeps CMake from breaking the line.
  message(FATAL_ERROR " cannot sign the Windows packages: ${problem}")
endfunction()

# Signs FILE in place, with DESCRIPTION as the name Windows shows for it (in the prompt of
# User Account Control, for one).
function(zapovik_sign file description)
  set(key "${CPACK_ZAPOVIK_SIGNING_KEY}")
  set(password_file "${CPACK_ZAPOVIK_SIGNING_PASSWORD_FILE}")
  if(key STREQUAL "" AND password_file STREQUAL "")
    return()
  endif()
  if(key STREQUAL "")
    zapovik_signing_failed("ZAPOVIK_SIGNING_PASSWORD_FILE is given, but no ZAPOVIK_SIGNING_KEY")
  elseif(password_file STREQUAL "")
    zapovik_signing_failed("ZAPOVIK_SIGNING_KEY is given, but no ZAPOVIK_SIGNING_PASSWORD_FILE")
  elseif(NOT EXISTS "${key}" OR IS_DIRECTORY "${key}")
    zapovik_signing_failed("the key ${key} (ZAPOVIK_SIGNING_KEY) is not a file")
  elseif(NOT EXISTS "${password_file}" OR IS_DIRECTORY "${password_file}")
    zapovik_signing_failed("the password file ${password_file} (ZAPOVIK_SIGNING_PASSWORD_FILE) is not a file")
  elseif(NOT CPACK_ZAPOVIK_OSSLSIGNCODE)
    zapovik_signing_failed("osslsigncode is not installed")
  endif()
  set(signed "${file}.signed")
  file(REMOVE "${signed}")
  execute_process(
    COMMAND ${CPACK_ZAPOVIK_OSSLSIGNCODE} sign -pkcs12 ${key} -readpass ${password_file} -h sha256
            -n ${description} -in ${file} -out ${signed}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0 OR NOT EXISTS "${signed}")
    # osslsigncode's first line says what it could not do: read the key, or open it with
    # the password ("Wrong password?"), or sign.
    string(REGEX MATCH "^[^\n]*" first_line "${output}")
    file(REMOVE "${signed}")
    get_filename_component(name "${file}" NAME)
    zapovik_signing_failed("${name}: ${first_line}")
  endif()
  file(RENAME "${signed}" "${file}")
endfunction()
