# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Writes the site's service worker: the hash of each file it keeps, and one version derived
# from them all, so that any change of any file makes a new worker.
#   cmake -DSITE=folder -DFILES=name;... -DTEMPLATE=service-worker.js.in -DOUTPUT=file -P make-service-worker.cmake
# FILES are the site's files, named from its folder.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/subresource-integrity.cmake)

set(names ${FILES})
list(SORT names)
set(entries "")
set(hashes "")
foreach(name IN LISTS names)
  if(NOT EXISTS ${SITE}/${name})
    message(FATAL_ERROR "${SITE}/${name} is missing")
  endif()
  zapovik_subresource_integrity(${SITE}/${name} integrity)
  list(APPEND entries "\n  \"${name}\": \"${integrity}\"")
  string(APPEND hashes "${name} ${integrity}\n")
endforeach()
list(JOIN entries "," entries)
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 ZAPOVIK_SITE_VERSION)
set(ZAPOVIK_SITE_FILES "{${entries}\n}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
