# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# cpack's External generator runs this on the installed site: the zip of it, its files in the
# order of their names, not of the folder's listing, which differs from one file system to
# another, and every time of each SOURCE_DATE_EPOCH (cmake -E tar takes it from the
# environment that cpack-source-date-epoch.cmake sets); so the same build gives the same bytes.
# The pages that hold all they need (download/, beside its page «Завантажити») are packages
# too, each a file of its own.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${CPACK_TEMPORARY_DIRECTORY} ${CPACK_TEMPORARY_DIRECTORY}/*)
list(SORT files)
set(names ${CPACK_TOPLEVEL_DIRECTORY}/zip-files.txt)
list(JOIN files "\n" lines)
file(WRITE ${names} "${lines}\n")
set(zip ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip --files-from=${names}
                WORKING_DIRECTORY ${CPACK_TEMPORARY_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
file(GLOB whole_pages ${CPACK_TEMPORARY_DIRECTORY}/download/*.html)
list(FILTER whole_pages EXCLUDE REGEX "/index\\.html$")
file(COPY ${whole_pages} DESTINATION ${CPACK_TOPLEVEL_DIRECTORY})
list(TRANSFORM whole_pages REPLACE "^.*/" "${CPACK_TOPLEVEL_DIRECTORY}/")
set(CPACK_EXTERNAL_BUILT_PACKAGES ${zip} ${whole_pages})
