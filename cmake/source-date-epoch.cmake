# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The one date of a build, so that two builds of one commit give the same bytes: wherever a
# tool would write today's date or a file's time, it writes this one instead.
#
# It is SOURCE_DATE_EPOCH of the environment if a distribution's build set one; otherwise
# the date of the last commit in a git checkout, and in a tree made by git archive the date
# git wrote into commit-date.cmake. A tree with neither takes the time of configuring, and
# says so.
#
# After include(), for the whole project:
#   ZAPOVIK_SOURCE_DATE_EPOCH       the date, in seconds since 1970;
#   ZAPOVIK_WITH_SOURCE_DATE_EPOCH  a command prefix that runs a build-time tool with
#                                   SOURCE_DATE_EPOCH set, e.g.
#       add_custom_command(OUTPUT ... COMMAND ${ZAPOVIK_WITH_SOURCE_DATE_EPOCH} tool args ...)
#   CPACK_PROJECT_CONFIG_FILE       set, so that cpack makes every package with it, and in
#                                   UTC: a zip keeps each file's time in the packing
#                                   machine's own time zone, which would change its bytes.
# A new commit configures the build again, which keeps the date current.

include(${CMAKE_CURRENT_LIST_DIR}/commit-date.cmake)

function(zapovik_git_commit_date output)
  set(${output} "" PARENT_SCOPE)
  find_package(Git QUIET)
  if(NOT Git_FOUND)
    return()
  endif()
  # Only this project's own repository counts, not one that a tarball was unpacked inside.
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE top
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed OR NOT top)
    return()
  endif()
  file(REAL_PATH "${top}" top)
  file(REAL_PATH "${PROJECT_SOURCE_DIR}" source)
  if(NOT top STREQUAL source)
    return()
  endif()
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE date
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed OR NOT date MATCHES "^[0-9]+$")
    return()
  endif()
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path logs/HEAD
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE head_log
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(EXISTS "${head_log}")
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_log})
  endif()
  set(${output} ${date} PARENT_SCOPE)
endfunction()

if("$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  set(ZAPOVIK_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
  message(STATUS "SOURCE_DATE_EPOCH ${ZAPOVIK_SOURCE_DATE_EPOCH}, from the environment")
else()
  zapovik_git_commit_date(ZAPOVIK_SOURCE_DATE_EPOCH)
  if(ZAPOVIK_SOURCE_DATE_EPOCH)
    message(STATUS "SOURCE_DATE_EPOCH ${ZAPOVIK_SOURCE_DATE_EPOCH}, the last commit's date")
  elseif(ZAPOVIK_COMMIT_DATE MATCHES "^[0-9]+$")
    set(ZAPOVIK_SOURCE_DATE_EPOCH ${ZAPOVIK_COMMIT_DATE})
    message(STATUS "SOURCE_DATE_EPOCH ${ZAPOVIK_SOURCE_DATE_EPOCH}, the archived commit's date")
  else()
    string(TIMESTAMP ZAPOVIK_SOURCE_DATE_EPOCH "%s" UTC)
    message(WARNING "The sources carry no commit date, neither from git nor from git archive: "
                    "this build takes the time of configuring and is not reproducible.")
  endif()
endif()

set(ZAPOVIK_WITH_SOURCE_DATE_EPOCH ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZAPOVIK_SOURCE_DATE_EPOCH})

set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-source-date-epoch.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE}
     CONTENT "set(ENV{SOURCE_DATE_EPOCH} ${ZAPOVIK_SOURCE_DATE_EPOCH})\nset(ENV{TZ} UTC)\n")
