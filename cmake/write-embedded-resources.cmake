# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Writes a C++ table of named resources; run by zapovik_embed_resources at build time.
string(REPLACE "|" ";" resources "${RESOURCES}")
set(arrays "")
set(entries "")
set(index 0)
foreach(pair IN LISTS resources)
  string(FIND "${pair}" "=" split)
  string(SUBSTRING "${pair}" 0 ${split} name)
  math(EXPR start "${split} + 1")
  string(SUBSTRING "${pair}" ${start} -1 file)
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "alignas(1) const unsigned char resource${index}[${size} + 1] = {${bytes} 0};\n")
  string(APPEND entries "    {\"${name}\", {reinterpret_cast<const char*>(resource${index}), ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated at build time from the embedded files.
#include \"components/embedded/embedded-resources.h\"

#include <array>

namespace {
${arrays}
const std::array<TEmbeddedResource, ${index}> table{{
${entries}}};
}  // namespace

const std::span<const TEmbeddedResource> embeddedResources(table);
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
