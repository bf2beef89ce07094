# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Compiles Windows resources into a program with windres: named files as RCDATA, found at
# run time by findResource(), and optionally the icon group MAINICON and the manifest.
# Usage: zapovik_windows_resources(target [ICON file] [MANIFEST file] [NAME file]...)
function(zapovik_windows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ICON;MANIFEST" "")
  set(script "")
  set(files "")
  if(arg_ICON)
    string(APPEND script "MAINICON ICON \"${arg_ICON}\"\n")
    list(APPEND files ${arg_ICON})
  endif()
  if(arg_MANIFEST)
    # Resource type 24 is the manifest; id 1 is the one Windows reads when it starts a program.
    string(APPEND script "1 24 \"${arg_MANIFEST}\"\n")
    list(APPEND files ${arg_MANIFEST})
  endif()
  set(arguments ${arg_UNPARSED_ARGUMENTS})
  while(arguments)
    list(POP_FRONT arguments name file)
    string(APPEND script "${name} RCDATA \"${file}\"\n")
    list(APPEND files ${file})
  endwhile()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  set(object ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources.o)
  file(CONFIGURE OUTPUT ${rc} CONTENT "${script}" @ONLY)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${CMAKE_RC_COMPILER} --input-format=rc --output-format=coff -i ${rc} -o ${object}
    DEPENDS ${rc} ${files}
    COMMENT "Compiling the resources of ${target}"
    VERBATIM)
  set_source_files_properties(${object} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
  target_sources(${target} PRIVATE ${object})
  target_link_libraries(${target} PRIVATE zapovik-win32-resources)
endfunction()
