# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT

# Writes every text the pages can show, read from the sources that hold them, for
# pyftsubset's --text-file: the characters given, which no source holds; the captions of the
# stored layouts, the string literals of the sources; printable ASCII, which the one-line
# start-up error is written in (program names, the layout reader's messages, URLs, the
# browser's messages); and every character of the windows' page side (the close box's ×).
# Run at build time:
#   cmake "-DCHARACTERS=..." "-DLAYOUTS=..." "-DLITERALS=..." -DPAGE_SCRIPT=page-windows.js -DOUTPUT=file
#         -P web-page-texts.cmake
set(texts "${CHARACTERS}")
foreach(layout IN LISTS LAYOUTS)
  file(STRINGS ${layout} lines ENCODING UTF-8 REGEX "^ *Caption *=")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "'([^']|'')*'" strings "${line}")
    foreach(text IN LISTS strings)
      string(REGEX REPLACE "^'|'$" "" text "${text}")
      string(REPLACE "''" "'" text "${text}")
      string(APPEND texts "${text}")
    endforeach()
  endforeach()
endforeach()
foreach(source IN LISTS LITERALS)
  file(STRINGS ${source} lines ENCODING UTF-8 REGEX "\"")
  list(FILTER lines EXCLUDE REGEX "^#")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "\"([^\"\\\\]|\\\\.)*\"" strings "${line}")
    foreach(text IN LISTS strings)
      string(REGEX REPLACE "^\"|\"$" "" text "${text}")
      string(APPEND texts "${text}")
    endforeach()
  endforeach()
endforeach()
foreach(code RANGE 32 126)
  string(ASCII ${code} character)
  string(APPEND texts "${character}")
endforeach()
file(READ ${PAGE_SCRIPT} script)
string(APPEND texts "${script}")
file(WRITE ${OUTPUT} "${texts}\n")
