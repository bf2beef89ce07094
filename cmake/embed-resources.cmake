# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Embeds files into a program as named resources, which a backend finds at run time
# (findEmbeddedResource).
# Usage: zapovik_embed_resources(target [NAME file]...)
function(zapovik_embed_resources target)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources.cpp)
  set(pairs "")
  set(files "")
  set(arguments ${ARGN})
  while(arguments)
    list(POP_FRONT arguments name file)
    list(APPEND pairs "${name}=${file}")
    list(APPEND files ${file})
  endwhile()
  string(REPLACE ";" "|" pairs "${pairs}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${output}" "-DRESOURCES=${pairs}" -P ${PROJECT_SOURCE_DIR}/cmake/write-embedded-resources.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/write-embedded-resources.cmake
    COMMENT "Embedding resources in ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  target_link_libraries(${target} PRIVATE zapovik-embedded-resources)
endfunction()
