# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# scripts/release.sh against each platform's own packages. It is a test of the web build, the
# last that scripts/test.sh makes, so that it packs the Linux and Windows builds beside it
# (the presets' folders, this one's siblings) as they are, without building them again.
find_program(ZAPOVIK_OPENSSL openssl REQUIRED)
find_program(ZAPOVIK_OSSLSIGNCODE osslsigncode REQUIRED)
zapovik_add_test(NAME release/folder-holds-every-package TIMEOUT 600
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/release-folder.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/..
          ${ZAPOVIK_OPENSSL} ${ZAPOVIK_OSSLSIGNCODE})
set_tests_properties(release/folder-holds-every-package PROPERTIES
  LABELS release SKIP_RETURN_CODE 77 RESOURCE_GROUPS processors:1)
