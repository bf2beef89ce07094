# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# cpack runs this before it packs the installed tree, for the zip and the MSI alike: each
# program is signed there, when the packages are given a key (signing.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/signing.cmake)

zapovik_sign(${CPACK_TEMPORARY_DIRECTORY}/zapovik.exe "${CPACK_ZAPOVIK_SLIDER_TITLE}")
zapovik_sign(${CPACK_TEMPORARY_DIRECTORY}/zapovik-fixed.exe "${CPACK_ZAPOVIK_FIXED_TITLE}")
