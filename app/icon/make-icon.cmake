# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Draws the program's icon, for every platform: six square 32-bit PNG images, and the Windows .ico of them.
# Run at build time: cmake -DCONVERT=... -DICOTOOL=... -DFONT=... -DWORK=dir -DOUTPUT=file.ico -P make-icon.cmake
# With -DSIZES=32;192;512 in place of OUTPUT it draws only WORK/icon-SIZE.png at those sizes,
# for the web, where each is downloaded: with no more colours than the drawing has, so small.
if(SIZES)
  set(sizes ${SIZES})
  list(SORT sizes COMPARE NATURAL ORDER DESCENDING)
else()
  set(sizes 256 128 64 48 32 16)
endif()
file(MAKE_DIRECTORY ${WORK})

# A blue card with the two letters of the exercise, and a red blank for the missing one, on a
# grid of 256 pixels, or of twice as many where a larger image is asked for.
list(GET sizes 0 largest)
set(s 1)
if(largest GREATER 256)
  set(s 2)
endif()
function(scaled variable)
  set(values "")
  foreach(value ${ARGN})
    math(EXPR value "${value} * ${s}")
    list(APPEND values ${value})
  endforeach()
  set(${variable} ${values} PARENT_SCOPE)
endfunction()
# A box's last pixel is the last of its last grid cell.
scaled(grid 256)
scaled(card 8 8 44)
math(EXPR card_end "247 * ${s} + ${s} - 1")
scaled(font_size 132)
scaled(text 50 18)
scaled(blank 56 188)
math(EXPR blank_right "200 * ${s} + ${s} - 1")
math(EXPR blank_bottom "208 * ${s} + ${s} - 1")
list(GET card 0 card_start)
list(GET card 2 card_radius)
list(GET text 0 text_x)
list(GET text 1 text_y)
list(GET blank 0 blank_left)
list(GET blank 1 blank_top)
set(master ${WORK}/icon-master-${grid}.png)
execute_process(
  COMMAND ${CONVERT} -size ${grid}x${grid} xc:none
          -fill "#1d5fa6" -draw "roundrectangle ${card_start},${card_start} ${card_end},${card_end} ${card_radius},${card_radius}"
          -fill white -font ${FONT} -pointsize ${font_size} -gravity center
          -draw "text -${text_x},-${text_y} 'С'" -draw "text ${text_x},-${text_y} 'З'"
          -fill "#e0262b" -draw "rectangle ${blank_left},${blank_top} ${blank_right},${blank_bottom}"
          -depth 8 -define png:color-type=6 -strip ${master}
  COMMAND_ERROR_IS_FATAL ANY)

set(images "")
foreach(size IN LISTS sizes)
  set(image ${WORK}/icon-${size}.png)
  if(SIZES)
    # The card's colours and the shades of their edges fit in a palette with transparency.
    set(format -colors 64 -define png:compression-level=9 ${image})
  else()
    set(format -depth 8 -define png:color-type=6 -strip ${image})
  endif()
  execute_process(
    COMMAND ${CONVERT} ${master} -filter Lanczos -resize ${size}x${size} -strip ${format}
    COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND images ${image})
endforeach()

if(NOT SIZES)
  # The largest is kept as PNG inside the .ico, as Windows Vista and later read it; the rest as bitmaps.
  list(POP_FRONT images largest)
  execute_process(COMMAND ${ICOTOOL} -c -o ${OUTPUT} -r ${largest} ${images} COMMAND_ERROR_IS_FATAL ANY)
endif()
