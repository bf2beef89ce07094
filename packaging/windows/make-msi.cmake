# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# cpack's External generator runs this on the installed tree: it makes the MSI installer of
# both programs with wixl, beside the zip. The same programs and SOURCE_DATE_EPOCH give the
# same bytes.
#
# Windows Installer keeps every string in the database's code page, here 1251, which holds
# every Ukrainian letter. wixl 0.101 ignores the Codepage it is given and writes its strings
# in the code page of the language libgsf takes from WINDOWS_LANGUAGE; msibuild then marks
# the database as 1251 with a _ForceCodepage table, keeping the same bytes.

include(${CMAKE_CURRENT_LIST_DIR}/signing.cmake)

set(version ${CPACK_PACKAGE_VERSION})
set(work ${CPACK_TOPLEVEL_DIRECTORY}/msi)
set(programs ${work}/programs)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${programs})
# wixl takes its sources by paths relative to where it runs. The cabinet keeps each file's
# time, which is the build's date here.
foreach(program zapovik.exe zapovik-fixed.exe)
  file(COPY_FILE ${CPACK_TEMPORARY_DIRECTORY}/${program} ${programs}/${program})
endforeach()
file(COPY_FILE ${CPACK_ZAPOVIK_ICON} ${work}/program.ico)
string(TIMESTAMP build_date "%Y-%m-%d %H:%M:%S" UTC)
string(TIMESTAMP build_date_epoch "%s" UTC)
execute_process(COMMAND touch -d @${build_date_epoch} ${programs}/zapovik.exe ${programs}/zapovik-fixed.exe
                        ${work}/program.ico COMMAND_ERROR_IS_FATAL ANY)

# One product code for each version, so that a newer version replaces an older one; one
# package code for each content of a package. The 32-bit and 64-bit installers are two
# products, with identities of their own: either may be installed beside the other.
if(CPACK_ZAPOVIK_ARCHITECTURE STREQUAL "x64")
  set(upgrade_code 0F12EAF4-38D1-4A44-BAA3-407DDB17ABA0)
  set(slider_component 0F85160A-63F2-4706-A329-08EC9C61BB98)
  set(fixed_component B56ACD49-21D5-4303-90A2-FF58093C4D3B)
  set(icon_component BBC4B552-AF5E-4238-911A-5974429A4930)
  set(namespace E2D047DE-F78D-401A-B332-D938F7209DF6)
  set(program_files ProgramFiles64Folder)
  set(win64 yes)
  set(platform x64)
else()
  set(upgrade_code 231BF11C-CDA9-4D2F-B67A-F3EFA9BD552F)
  set(slider_component BF486976-CC3C-460C-AD2C-933B0D99AB52)
  set(fixed_component EA0FB0A6-77C3-4700-A2C8-4295884925EC)
  set(icon_component DD3E10EF-AA6E-4384-8572-E250F6AB9F0D)
  set(namespace BC8F3CE7-777D-469F-9EC2-4BAB74C2DCFE)
  # Program Files on 32-bit Windows, Program Files (x86) on 64-bit Windows.
  set(program_files ProgramFilesFolder)
  set(win64 no)
  set(platform Intel)
endif()
string(UUID product_code NAMESPACE ${namespace} NAME "product ${version}" TYPE SHA1 UPPER)
file(SHA256 ${programs}/zapovik.exe slider_hash)
file(SHA256 ${programs}/zapovik-fixed.exe fixed_hash)
string(UUID package_code NAMESPACE ${namespace} NAME "package ${version} ${slider_hash} ${fixed_hash}" TYPE SHA1 UPPER)

set(product_name "${CPACK_ZAPOVIK_PRODUCT_NAME}")
set(vendor "${CPACK_PACKAGE_VENDOR}")
set(slider_title "${CPACK_ZAPOVIK_SLIDER_TITLE}")
set(fixed_title "${CPACK_ZAPOVIK_FIXED_TITLE}")
configure_file(${CPACK_ZAPOVIK_WXS} ${work}/zapovik.wxs @ONLY)
file(WRITE ${work}/_ForceCodepage.idt "\r\n\r\n1251\t_ForceCodepage\r\n")

set(msi ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi)
# wixl dates the package with the time it runs at, which faketime holds at the build's date;
# in UTC, as the cabinet keeps local times. Held still (-f): faketime's plain form only starts
# the clock there, at the real clock's fraction of a second, so a run that crossed a second
# dated its package one second later.
set(in_ukrainian ${CMAKE_COMMAND} -E env WINDOWS_LANGUAGE=uk TZ=UTC ${CPACK_ZAPOVIK_FAKETIME} -f ${build_date})
execute_process(COMMAND ${in_ukrainian} ${CPACK_ZAPOVIK_WIXL} --arch ${CPACK_ZAPOVIK_ARCHITECTURE} -o ${msi} ${work}/zapovik.wxs
                WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
# wixl also makes up a package code of its own whatever the .wxs says; msibuild sets ours,
# with the package's language, Ukrainian. wixl 0.101 writes the registry root HKMU as 4,
# which Windows Installer does not know; it is -1: HKLM for every user, HKCU for one.
execute_process(COMMAND ${in_ukrainian} ${CPACK_ZAPOVIK_MSIBUILD} ${msi} -i ${work}/_ForceCodepage.idt
                        -q "UPDATE `Registry` SET `Root` = -1 WHERE `Root` = 4"
                        -s "Zapovik ${version}" ${vendor} "${platform};1058" "{${package_code}}"
                WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
# Its programs were signed before they were packed; the MSI itself is signed last.
zapovik_sign(${msi} "${product_name}")
set(CPACK_EXTERNAL_BUILT_PACKAGES ${msi})
