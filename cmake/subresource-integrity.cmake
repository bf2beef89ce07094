# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# A file's hash as a browser checks it when a fetch names it (Subresource Integrity):
# "sha256-" and the SHA-256 digest in base64.
# Usage, in a script run with cmake -P: zapovik_subresource_integrity(FILE VARIABLE)

function(zapovik_subresource_integrity file variable)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  file(SHA256 ${file} hex)
  # 32 bytes: ten groups of three, each four characters, then two bytes, three characters and "=".
  set(encoded "")
  foreach(start RANGE 0 60 6)
    string(SUBSTRING ${hex} ${start} 6 group)
    string(LENGTH ${group} digits)
    if(digits EQUAL 4)
      set(group ${group}00)
    endif()
    math(EXPR bits "0x${group}")
    foreach(shift 18 12 6 0)
      math(EXPR index "(${bits} >> ${shift}) & 63")
      string(SUBSTRING ${alphabet} ${index} 1 character)
      string(APPEND encoded ${character})
    endforeach()
    if(digits EQUAL 4)
      string(REGEX REPLACE ".$" "=" encoded ${encoded})
    endif()
  endforeach()
  set(${variable} sha256-${encoded} PARENT_SCOPE)
endfunction()
