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

# The program's icon, the same drawing as on the desktops, for the pages' tabs.
find_program(ZAPOVIK_CONVERT convert REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(ZAPOVIK_ICOTOOL icotool REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_file(ZAPOVIK_ICON_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(zapovik_web_icons ${PROJECT_BINARY_DIR}/web-icon)
set(zapovik_web_icon_sizes 32 256)
add_custom_command(
  OUTPUT ${zapovik_web_icons}/icon-32.png ${zapovik_web_icons}/icon-256.png
  COMMAND ${CMAKE_COMMAND} -DCONVERT=${ZAPOVIK_CONVERT} -DICOTOOL=${ZAPOVIK_ICOTOOL} -DFONT=${ZAPOVIK_ICON_FONT}
          -DWORK=${zapovik_web_icons} -DOUTPUT=${zapovik_web_icons}/zapovik.ico -P ${PROJECT_SOURCE_DIR}/app/icon/make-icon.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/app/icon/make-icon.cmake
  COMMENT "Drawing the program icon"
  VERBATIM)
add_custom_target(zapovik-web-icon DEPENDS ${zapovik_web_icons}/icon-32.png ${zapovik_web_icons}/icon-256.png)

function(zapovik_web_assets directory)
  get_property(done GLOBAL PROPERTY ZAPOVIK_WEB_ASSETS_IN)
  if(directory IN_LIST done)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY ZAPOVIK_WEB_ASSETS_IN ${directory})

  set(outputs ${directory}/window.css)
  set(commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZAPOVIK_WEB_DIR}/window.css ${directory}/)
  set(inputs ${ZAPOVIK_WEB_DIR}/window.css)
  foreach(size IN LISTS zapovik_web_icon_sizes)
    list(APPEND outputs ${directory}/icon-${size}.png)
    list(APPEND inputs ${zapovik_web_icons}/icon-${size}.png)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${zapovik_web_icons}/icon-${size}.png ${directory}/)
  endforeach()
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
  add_dependencies(zapovik-web-assets-${key} zapovik-web-icon)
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
