# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Draws the program's icon, for both platforms: six square 32-bit PNG images, and the Windows .ico of them.
# Run at build time: cmake -DCONVERT=... -DICOTOOL=... -DFONT=... -DWORK=dir -DOUTPUT=file.ico -P make-icon.cmake
set(sizes 256 128 64 48 32 16)
file(MAKE_DIRECTORY ${WORK})

# A blue card with the two letters of the exercise, and a red blank for the missing one.
set(master ${WORK}/icon-master.png)
execute_process(
  COMMAND ${CONVERT} -size 256x256 xc:none
          -fill "#1d5fa6" -draw "roundrectangle 8,8 247,247 44,44"
          -fill white -font ${FONT} -pointsize 132 -gravity center -draw "text -50,-18 'С'" -draw "text 50,-18 'З'"
          -fill "#e0262b" -draw "rectangle 56,188 200,208"
          -depth 8 -define png:color-type=6 -strip ${master}
  COMMAND_ERROR_IS_FATAL ANY)

set(images "")
foreach(size IN LISTS sizes)
  set(image ${WORK}/icon-${size}.png)
  execute_process(
    COMMAND ${CONVERT} ${master} -filter Lanczos -resize ${size}x${size} -depth 8 -define png:color-type=6 -strip ${image}
    COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND images ${image})
endforeach()

# The largest is kept as PNG inside the .ico, as Windows Vista and later read it; the rest as bitmaps.
list(POP_FRONT images largest)
execute_process(COMMAND ${ICOTOOL} -c -o ${OUTPUT} -r ${largest} ${images} COMMAND_ERROR_IS_FATAL ANY)
