# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT

# Gives a window's target the free fonts it is drawn in where the Windows fonts its layouts
# name are missing: font-stand-ins.inc, in its build folder, defines windowFontStandIns (a
# TFontStandIns) from the table, one "stored name = stand-in" a line, and the default font.
# Usage: zapovik_font_stand_ins(target table DEFAULT family pixel-height)
function(zapovik_font_stand_ins target table)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "DEFAULT")
  list(LENGTH arg_DEFAULT count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "zapovik_font_stand_ins(${target}): DEFAULT takes a family and a pixel height")
  endif()
  list(GET arg_DEFAULT 0 default_family)
  list(GET arg_DEFAULT 1 default_height)
  get_filename_component(table ${table} ABSOLUTE)
  file(RELATIVE_PATH table_name ${PROJECT_SOURCE_DIR} ${table})
  file(STRINGS ${table} lines REGEX "^[^#].*=")
  set(families "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^ *(.*[^ ]) *= *(.*[^ ]) *$" matched "${line}")
    string(APPEND families "    TFontStandIn{\"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\"},\n")
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}-fonts/font-stand-ins.inc)
  file(CONFIGURE OUTPUT ${output} @ONLY CONTENT
"// Written by the build from ${table_name}.
constexpr std::array windowFontStandInFamilies{
${families}};
constexpr TFontStandIns windowFontStandIns{windowFontStandInFamilies, \"${default_family}\", ${default_height}};
")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}-fonts)
endfunction()
