# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT

# Makes a web program a page: PROGRAM.html beside its .js and .wasm, with the style sheet
# and the fonts (and their licences) that every page of that folder shares.
# Usage: zapovik_web_page(target)

set(ZAPOVIK_WEB_DIR ${PROJECT_SOURCE_DIR}/components/web)

# The same free fonts as on the Linux desktop, taken from Debian's font packages at build
# time, unchanged, each with its package's copyright file.
set(zapovik_web_fonts
  fonts-liberation2 /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  fonts-liberation2 /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  fonts-dejavu-core /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)

function(zapovik_web_assets directory)
  get_property(done GLOBAL PROPERTY ZAPOVIK_WEB_ASSETS_IN)
  if(directory IN_LIST done)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY ZAPOVIK_WEB_ASSETS_IN ${directory})

  set(outputs ${directory}/window.css)
  set(commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZAPOVIK_WEB_DIR}/window.css ${directory}/)
  set(inputs ${ZAPOVIK_WEB_DIR}/window.css)
  set(fonts ${zapovik_web_fonts})
  while(fonts)
    list(POP_FRONT fonts package font)
    if(NOT EXISTS ${font})
      message(FATAL_ERROR "${font} is missing: install ${package} (scripts/install-deps.sh)")
    endif()
    get_filename_component(name ${font} NAME)
    set(licence /usr/share/doc/${package}/copyright)
    list(APPEND outputs ${directory}/fonts/${name} ${directory}/fonts/${package}.copyright)
    list(APPEND inputs ${font} ${licence})
    list(APPEND commands
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${directory}/fonts/${name}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${licence} ${directory}/fonts/${package}.copyright)
  endwhile()
  list(REMOVE_DUPLICATES outputs)
  string(MD5 key ${directory})
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}/fonts
    ${commands}
    DEPENDS ${inputs}
    COMMENT "Page style and fonts in ${directory}"
    VERBATIM)
  add_custom_target(zapovik-web-assets-${key} ALL DEPENDS ${outputs})
endfunction()

function(zapovik_web_page target)
  set(directory ${CMAKE_CURRENT_BINARY_DIR})
  set_target_properties(${target} PROPERTIES SUFFIX .js)
  set(ZAPOVIK_PAGE_PROGRAM ${target})
  configure_file(${ZAPOVIK_WEB_DIR}/page.html.in ${directory}/${target}.html @ONLY)
  zapovik_web_assets(${directory})
  string(MD5 key ${directory})
  add_dependencies(${target} zapovik-web-assets-${key})
endfunction()
