# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT

# Makes a web program a page: PROGRAM.html beside its .js and .wasm, with the style sheets,
# the icons and the fonts (and their licences) that every page of that folder shares.
# Usage: zapovik_web_page(target [SITE] [DESCRIPTION text])
# A page of the site (SITE) links the site's manifest and script (packaging/web), and shows its
# window before its code has arrived; its DESCRIPTION is what a search engine or a shared link
# shows of it. The
# program's target then has ZAPOVIK_WEB_FOLDER, its folder, and ZAPOVIK_WEB_ASSETS, the
# target of the shared files, whose ZAPOVIK_PAGE_FILES are the files the pages load and
# ZAPOVIK_LICENCES the fonts' licences.

set(ZAPOVIK_WEB_DIR ${PROJECT_SOURCE_DIR}/components/web)
# What the pages' build makes once, for every folder of pages, and the web backend reads.
set(ZAPOVIK_WEB_GENERATED ${PROJECT_BINARY_DIR}/web-page)

# The pages' fonts, from a window's table of them (zapovik_web_fonts): the Linux desktop's
# own, from Debian's font packages, cut down at build time to the glyphs of every text the
# pages can show, read from the sources that hold the texts (web-page-texts.cmake), and made
# WOFF2, with their metrics (but the line gap, web-font-name.py) and hinting as they are.
# Each font has every text's glyphs, whichever font a layout gives a text, and printable
# ASCII besides: FreeType's auto-hinter, which Chromium uses on Linux, measures Latin letters
# to place the digits, and digits came out a pixel taller without them. Debian's own Python
# runs the font tools, whatever python3 comes first.
find_program(ZAPOVIK_PYFTSUBSET pyftsubset PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(ZAPOVIK_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Emscripten's own Node runs a page's program at build time (web-stored-window.mjs).
find_program(ZAPOVIK_NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)

# The font file of that name in the first of the packages that holds one, as dpkg lists
# their files, and that package.
find_program(ZAPOVIK_DPKG_QUERY dpkg-query PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
function(zapovik_web_font_source name packages source_variable package_variable)
  foreach(package IN LISTS packages)
    execute_process(COMMAND ${ZAPOVIK_DPKG_QUERY} -L ${package} OUTPUT_VARIABLE files ERROR_QUIET)
    string(REPLACE "\n" ";" files "${files}")
    foreach(path IN LISTS files)
      get_filename_component(path_name "${path}" NAME)
      if(path_name STREQUAL name)
        set(${source_variable} ${path} PARENT_SCOPE)
        set(${package_variable} ${package} PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  string(REPLACE ";" ", " packages "${packages}")
  message(FATAL_ERROR "${name} is missing: none of ${packages} installed holds it (scripts/install-deps.sh)")
endfunction()

# Makes the pages' fonts, once for all folders of pages: each font of the table, cut down to
# the glyphs of the stored layouts' captions, of the string literals of the sources, and of
# the characters given, which no source holds (those a window makes as it runs). From the
# same lines of the table: the pages' style sheet, which is window.css with the fonts'
# @font-face rules after it, the pages' preloads of the fonts (ZAPOVIK_PAGE_FONT_LINKS, for
# page.html.in), the web backend's table of the family each stand-in has on the page
# (page-font-families.inc), and the list of the fonts as "file|package" for each folder of
# pages (both global properties).
# Usage: zapovik_web_fonts(table LAYOUTS file... SOURCES file... [CHARACTERS text])
function(zapovik_web_fonts table)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "CHARACTERS" "LAYOUTS;SOURCES")
  get_filename_component(table ${table} ABSOLUTE)
  list(TRANSFORM arg_LAYOUTS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  list(TRANSFORM arg_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  set(texts ${ZAPOVIK_WEB_GENERATED}/texts.txt)
  add_custom_command(
    OUTPUT ${texts}
    COMMAND ${CMAKE_COMMAND} "-DLAYOUTS=${arg_LAYOUTS}" "-DLITERALS=${arg_SOURCES}" "-DCHARACTERS=${arg_CHARACTERS}"
            -DPAGE_SCRIPT=${ZAPOVIK_WEB_DIR}/page-windows.js -DOUTPUT=${texts}
            -P ${PROJECT_SOURCE_DIR}/cmake/web-page-texts.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/web-page-texts.cmake ${arg_LAYOUTS} ${arg_SOURCES} ${ZAPOVIK_WEB_DIR}/page-windows.js
    COMMENT "Texts the pages show"
    VERBATIM)

  file(STRINGS ${table} lines REGEX "^[^#]")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  set(fonts "")
  set(files "")
  set(faces "")
  set(links "")
  set(families "")
  set(stand_ins "")
  set(default_family "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE " *\\| *" ";" fields "${line}")
    list(LENGTH fields count)
    if(NOT count EQUAL 5 AND NOT count EQUAL 6)
      message(FATAL_ERROR "${table}: five or six fields, not ${count}: ${line}")
    endif()
    list(GET fields 0 stand_in)
    list(GET fields 1 weight)
    list(GET fields 2 family)
    list(GET fields 3 packages)
    list(GET fields 4 font_file)
    separate_arguments(packages UNIX_COMMAND "${packages}")
    zapovik_web_font_source(${font_file} "${packages}" source package)
    set(cell "")
    if(count EQUAL 6)
      list(GET fields 5 metrics)
      separate_arguments(metrics UNIX_COMMAND "${metrics}")
      list(GET metrics 0 ascent)
      list(GET metrics 1 descent)
      set(cell "  ascent-override: ${ascent};\n  descent-override: ${descent};\n")
    endif()
    # LiberationSans-Bold.ttf is ZapovikSans-Bold.woff2 on the page.
    get_filename_component(name ${source} NAME_WE)
    string(REPLACE " " "" stand_in_word "${stand_in}")
    string(REPLACE " " "" family_word "${family}")
    string(REPLACE "${stand_in_word}" "${family_word}" name "${name}")
    set(font ${ZAPOVIK_WEB_GENERATED}/fonts/${name}.woff2)
    set(subset ${ZAPOVIK_WEB_GENERATED}/subsets/${name}.ttf)
    add_custom_command(
      OUTPUT ${font}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ZAPOVIK_WEB_GENERATED}/subsets ${ZAPOVIK_WEB_GENERATED}/fonts
      COMMAND ${ZAPOVIK_PYFTSUBSET} ${source} --text-file=${texts} --name-IDs=* --drop-tables+=FFTM
              --output-file=${subset}
      COMMAND ${ZAPOVIK_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/web-font-name.py ${subset} ${stand_in} ${family} ${font}
      DEPENDS ${source} ${texts} ${PROJECT_SOURCE_DIR}/cmake/web-font-name.py
      COMMENT "Font ${name}.woff2: ${stand_in} ${weight} as ${family}"
      VERBATIM)
    list(APPEND files ${font})
    list(APPEND fonts "${name}.woff2|${package}")
    string(APPEND faces "@font-face {\n  font-family: \"${family}\";\n  src: url(\"fonts/${name}.woff2\") format(\"woff2\");\n"
                        "  font-weight: ${weight};\n${cell}}\n")
    string(APPEND links "<link rel=\"preload\" href=\"fonts/${name}.woff2\" as=\"font\" type=\"font/woff2\" crossorigin>\n")
    if(NOT default_family)
      set(default_family "${family}")
    endif()
    if(NOT stand_in IN_LIST stand_ins)
      list(APPEND stand_ins "${stand_in}")
      string(APPEND families "TPageFontFamily{\"${stand_in}\", \"${family}\"},\n")
    endif()
  endforeach()
  add_custom_target(zapovik-web-fonts DEPENDS ${files})

  # The fonts have no line gap (web-font-name.py). The rules are in the one style sheet,
  # not a sheet of their own, because on HTTP/1.1 a browser asks a host for six files at
  # once: the style sheet, the three fonts, the program and the site's script then come in
  # one round trip after the page.
  set(style ${ZAPOVIK_WEB_DIR}/window.css)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${style})
  file(READ ${style} window_rules)
  file(CONFIGURE OUTPUT ${ZAPOVIK_WEB_GENERATED}/window.css @ONLY CONTENT
    "${window_rules}\n/* The page's fonts: Debian's, cut down to the glyphs the pages show; their licences are in fonts/.\n   The page's own texts are in the default font. */\n${faces}body {\n  font-family: \"${default_family}\", sans-serif;\n}\n")
  file(CONFIGURE OUTPUT ${ZAPOVIK_WEB_GENERATED}/page-font-families.inc @ONLY CONTENT "${families}")
  string(STRIP "${links}" links)
  set_property(GLOBAL PROPERTY ZAPOVIK_PAGE_FONT_LINKS "${links}")
  set_property(GLOBAL PROPERTY ZAPOVIK_WEB_FONTS "${fonts}")
endfunction()

# The program's icon, the same drawing as on the desktops: for the pages' tabs, and at the
# sizes a web app's manifest asks for.
find_program(ZAPOVIK_CONVERT convert REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_file(ZAPOVIK_ICON_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(zapovik_web_icons ${PROJECT_BINARY_DIR}/web-icon)
set(zapovik_web_icon_sizes 32 192 512)
list(TRANSFORM zapovik_web_icon_sizes REPLACE "(.+)" "${zapovik_web_icons}/icon-\\1.png" OUTPUT_VARIABLE icons)
add_custom_command(
  OUTPUT ${icons}
  COMMAND ${CMAKE_COMMAND} -DCONVERT=${ZAPOVIK_CONVERT} -DFONT=${ZAPOVIK_ICON_FONT} -DWORK=${zapovik_web_icons}
          "-DSIZES=${zapovik_web_icon_sizes}" -P ${PROJECT_SOURCE_DIR}/app/icon/make-icon.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/app/icon/make-icon.cmake
  COMMENT "Drawing the program icon"
  VERBATIM)
add_custom_target(zapovik-web-icon DEPENDS ${icons})

function(zapovik_web_assets directory)
  get_property(done GLOBAL PROPERTY ZAPOVIK_WEB_ASSETS_IN)
  if(directory IN_LIST done)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY ZAPOVIK_WEB_ASSETS_IN ${directory})

  set(outputs ${directory}/window.css)
  set(commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZAPOVIK_WEB_GENERATED}/window.css ${directory}/)
  set(inputs ${ZAPOVIK_WEB_GENERATED}/window.css)
  set(licences "")
  foreach(size IN LISTS zapovik_web_icon_sizes)
    list(APPEND outputs ${directory}/icon-${size}.png)
    list(APPEND inputs ${zapovik_web_icons}/icon-${size}.png)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${zapovik_web_icons}/icon-${size}.png ${directory}/)
  endforeach()
  get_property(fonts GLOBAL PROPERTY ZAPOVIK_WEB_FONTS)
  foreach(font IN LISTS fonts)
    string(REPLACE "|" ";" font "${font}")
    list(GET font 0 name)
    list(GET font 1 package)
    set(licence /usr/share/doc/${package}/copyright)
    list(APPEND outputs ${directory}/fonts/${name})
    list(APPEND licences ${directory}/fonts/${package}.copyright)
    list(APPEND inputs ${ZAPOVIK_WEB_GENERATED}/fonts/${name} ${licence})
    list(APPEND commands
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZAPOVIK_WEB_GENERATED}/fonts/${name} ${directory}/fonts/${name}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${licence} ${directory}/fonts/${package}.copyright)
  endforeach()
  list(REMOVE_DUPLICATES licences)
  string(MD5 key ${directory})
  add_custom_command(OUTPUT ${outputs} ${licences}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}/fonts
    ${commands}
    DEPENDS ${inputs}
    COMMENT "Page style and fonts in ${directory}"
    VERBATIM)
  add_custom_target(zapovik-web-assets-${key} ALL DEPENDS ${outputs} ${licences})
  set_target_properties(zapovik-web-assets-${key} PROPERTIES ZAPOVIK_PAGE_FILES "${outputs}" ZAPOVIK_LICENCES "${licences}")
  add_dependencies(zapovik-web-assets-${key} zapovik-web-icon zapovik-web-fonts)
endfunction()

function(zapovik_web_page target)
  cmake_parse_arguments(PARSE_ARGV 1 arg SITE DESCRIPTION "")
  set(directory ${CMAKE_CURRENT_BINARY_DIR})
  set(ZAPOVIK_PAGE_PROGRAM ${target})
  set(ZAPOVIK_PAGE_SITE "")
  if(arg_SITE)
    set(ZAPOVIK_PAGE_SITE "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n<script src=\"site.js\" defer></script>\n")
  endif()
  get_property(ZAPOVIK_PAGE_FONT_LINKS GLOBAL PROPERTY ZAPOVIK_PAGE_FONT_LINKS)
  set(ZAPOVIK_PAGE_DESCRIPTION "")
  if(arg_DESCRIPTION)
    set(ZAPOVIK_PAGE_DESCRIPTION "<meta name=\"description\" content=\"${arg_DESCRIPTION}\">\n")
  endif()
  configure_file(${ZAPOVIK_WEB_DIR}/page.html.in ${directory}/${target}.html @ONLY)
  zapovik_web_assets(${directory})
  string(MD5 key ${directory})
  add_dependencies(${target} zapovik-web-assets-${key})
  set_target_properties(${target} PROPERTIES ZAPOVIK_WEB_FOLDER ${directory} ZAPOVIK_WEB_ASSETS zapovik-web-assets-${key})
  zapovik_web_program(${target})
  # A page of the site has its window drawn before its code has arrived, from the calls the
  # program makes to draw it.
  if(arg_SITE)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${ZAPOVIK_NODE} ${PROJECT_SOURCE_DIR}/cmake/web-stored-window.mjs $<TARGET_FILE:${target}>
      VERBATIM)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/web-stored-window.mjs)
  endif()
endfunction()

# A web program as PROGRAM.js beside its PROGRAM.wasm, the one for the other: its page
# refuses a .wasm that is not the one this .js was linked with, and the same of its build as
# JavaScript, where it has one (ZAPOVIK_JAVASCRIPT_BUILD, web-javascript-build.cmake).
function(zapovik_web_program target)
  set_target_properties(${target} PROPERTIES SUFFIX .js)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}>
            -DJAVASCRIPT=$<TARGET_PROPERTY:${target},ZAPOVIK_JAVASCRIPT_BUILD>
            -P ${PROJECT_SOURCE_DIR}/cmake/web-wasm-integrity.cmake
    VERBATIM)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/web-wasm-integrity.cmake)
endfunction()

# A web program built as JavaScript alone (ZAPOVIK_WEB_JAVASCRIPT), which another build's
# page loads in place of its own where WebAssembly is refused: it knows it is that build
# (page-javascript.js), and has no .wasm to check.
function(zapovik_web_javascript_program target)
  set_target_properties(${target} PROPERTIES SUFFIX .js)
  target_link_options(${target} PRIVATE "SHELL:--pre-js ${ZAPOVIK_WEB_DIR}/page-javascript.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ZAPOVIK_WEB_DIR}/page-javascript.js)
endfunction()

# A web program as one page that holds all it needs (web-whole-page.py): its script, its
# code, the style sheet with the fonts, and the icon, so that it opens as a file, from a USB
# stick or a messenger, with no server. FOR_MAKER writes the page that the maker of a
# teacher's own dictation fills in and saves (maker/).
# Usage: zapovik_web_whole_page(target output [FOR_MAKER])
function(zapovik_web_whole_page target output)
  cmake_parse_arguments(PARSE_ARGV 2 arg FOR_MAKER "" "")
  set(mode "")
  if(arg_FOR_MAKER)
    set(mode --for-maker)
  endif()
  get_property(fonts GLOBAL PROPERTY ZAPOVIK_WEB_FONTS)
  set(font_files "")
  foreach(font IN LISTS fonts)
    string(REPLACE "|" ";" font "${font}")
    list(GET font 0 name)
    list(APPEND font_files ${ZAPOVIK_WEB_GENERATED}/fonts/${name})
  endforeach()
  set(template ${ZAPOVIK_WEB_DIR}/page-whole.html.in)
  set(check ${ZAPOVIK_WEB_DIR}/page-whole.js)
  set(builder ${PROJECT_SOURCE_DIR}/cmake/web-whole-page.py)
  set(icon ${zapovik_web_icons}/icon-32.png)
  set(script $<TARGET_FILE:${target}>)
  set(code $<TARGET_FILE_DIR:${target}>/${target}.wasm)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${ZAPOVIK_PYTHON} ${builder} ${mode} ${template} ${target} ${script} ${code} ${ZAPOVIK_WEB_GENERATED}/window.css
            ${icon} ${check} ${output}
    DEPENDS ${target} ${template} ${check} ${builder} ${icon} ${font_files} ${ZAPOVIK_WEB_GENERATED}/window.css
    COMMENT "One page of ${target}, with all it needs"
    VERBATIM)
endfunction()
