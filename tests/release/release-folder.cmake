# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# scripts/release.sh against each platform's own packages, and its folder served as a site by
# four web hosts. They are tests of the web build, the last that scripts/test.sh makes, so
# that release.sh packs the Linux and Windows builds beside it (the presets' folders, this
# one's siblings) as they are, without building them again. release.sh runs once, in the
# fixture release-folder, whose folder each test reads.
find_program(ZAPOVIK_OPENSSL openssl REQUIRED)
find_program(ZAPOVIK_OSSLSIGNCODE osslsigncode REQUIRED)
find_program(ZAPOVIK_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(here ${CMAKE_CURRENT_LIST_DIR})
set(builds ${PROJECT_BINARY_DIR}/..)
set(link ${PROJECT_BINARY_DIR}/release-folder)

zapovik_add_test(NAME release/folder-made TIMEOUT 600
  COMMAND ${here}/make-release-folder.sh ${PROJECT_SOURCE_DIR} ${builds} ${link})
zapovik_add_test(NAME release/folder-removed COMMAND ${here}/make-release-folder.sh --remove ${link})
set_tests_properties(release/folder-made PROPERTIES FIXTURES_SETUP release-folder RESOURCE_GROUPS processors:1)
set_tests_properties(release/folder-removed PROPERTIES FIXTURES_CLEANUP release-folder)

zapovik_add_test(NAME release/folder-holds-every-package TIMEOUT 300
  COMMAND ${here}/release-folder.sh ${PROJECT_SOURCE_DIR} ${builds} ${link} ${ZAPOVIK_OPENSSL} ${ZAPOVIK_OSSLSIGNCODE})
set(checks release/folder-holds-every-package)
# Each host started by the test on a port of its own; python is Python's http.server.
foreach(host nginx lighttpd apache python)
  zapovik_add_test(NAME release/folder-served-by-${host} TIMEOUT 120
    COMMAND ${ZAPOVIK_PYTHON} ${here}/folder-served.py ${host} ${link})
  list(APPEND checks release/folder-served-by-${host})
endforeach()
# The site's own pages of the folder, in Chromium.
zapovik_add_test(NAME release/folder-pages-in-chromium TIMEOUT 120
  COMMAND ${ZAPOVIK_NODE} --test ${here}/site-pages.test.mjs)
set_tests_properties(release/folder-pages-in-chromium PROPERTIES ENVIRONMENT ZAPOVIK_RELEASE_FOLDER=${link}/release)
list(APPEND checks release/folder-pages-in-chromium)
set_tests_properties(${checks} PROPERTIES FIXTURES_REQUIRED release-folder RESOURCE_GROUPS processors:1)
set_tests_properties(release/folder-made release/folder-removed ${checks} PROPERTIES LABELS release SKIP_RETURN_CODE 77)
