# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Compiles Windows resources into a program with windres: named files as RCDATA, found at
# run time by the Windows backend (findProgramResource), and optionally the icon group
# MAINICON, the manifest, and the version information that Explorer and Task Manager show,
# with the given description.
# Usage: zapovik_windows_resources(target [ICON file] [MANIFEST file] [DESCRIPTION text] [NAME file]...)
function(zapovik_windows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ICON;MANIFEST;DESCRIPTION" "")
  set(script "")
  set(files "")
  if(arg_DESCRIPTION)
    string(REPLACE "." "," numbers "${PROJECT_VERSION}.0")
    # Ukrainian (0x0422) in Unicode (1200). The texts are UTF-8, and windres turns them into
    # UTF-16 by code page 65001 when they are narrow strings, not L"" ones, whose bytes it widens one by one.
    string(APPEND script
      "1 VERSIONINFO\n"
      "FILEVERSION ${numbers}\n"
      "PRODUCTVERSION ${numbers}\n"
      "FILEOS 0x40004\n"
      "FILETYPE 0x1\n"
      "BEGIN\n"
      "  BLOCK \"StringFileInfo\"\n"
      "  BEGIN\n"
      "    BLOCK \"042204B0\"\n"
      "    BEGIN\n"
      "      VALUE \"CompanyName\", \"${ZAPOVIK_VENDOR}\"\n"
      "      VALUE \"FileDescription\", \"${arg_DESCRIPTION}\"\n"
      "      VALUE \"FileVersion\", \"${PROJECT_VERSION}\"\n"
      "      VALUE \"InternalName\", \"${target}\"\n"
      "      VALUE \"LegalCopyright\", \"${ZAPOVIK_COPYRIGHT}\"\n"
      "      VALUE \"OriginalFilename\", \"${target}.exe\"\n"
      "      VALUE \"ProductName\", \"${ZAPOVIK_PRODUCT_NAME}\"\n"
      "      VALUE \"ProductVersion\", \"${PROJECT_VERSION}\"\n"
      "    END\n"
      "  END\n"
      "  BLOCK \"VarFileInfo\"\n"
      "  BEGIN\n"
      "    VALUE \"Translation\", 0x0422, 1200\n"
      "  END\n"
      "END\n")
  endif()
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
    COMMAND ${CMAKE_RC_COMPILER} --codepage=65001 --input-format=rc --output-format=coff -i ${rc} -o ${object}
    DEPENDS ${rc} ${files}
    COMMENT "Compiling the resources of ${target}"
    VERBATIM)
  set_source_files_properties(${object} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
  target_sources(${target} PRIVATE ${object})
endfunction()
