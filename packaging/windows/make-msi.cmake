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
# package code for each content of a package.
set(upgrade_code 0F12EAF4-38D1-4A44-BAA3-407DDB17ABA0)
set(slider_component 0F85160A-63F2-4706-A329-08EC9C61BB98)
set(fixed_component B56ACD49-21D5-4303-90A2-FF58093C4D3B)
set(icon_component BBC4B552-AF5E-4238-911A-5974429A4930)
set(namespace E2D047DE-F78D-401A-B332-D938F7209DF6)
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
# wixl dates the package with the time it runs at, which faketime makes the build's date;
# in UTC, as the cabinet keeps local times.
set(in_ukrainian ${CMAKE_COMMAND} -E env WINDOWS_LANGUAGE=uk TZ=UTC ${CPACK_ZAPOVIK_FAKETIME} ${build_date})
execute_process(COMMAND ${in_ukrainian} ${CPACK_ZAPOVIK_WIXL} --arch x64 -o ${msi} ${work}/zapovik.wxs
                WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
# wixl also makes up a package code of its own whatever the .wxs says; msibuild sets ours,
# with the package's language, Ukrainian.
execute_process(COMMAND ${in_ukrainian} ${CPACK_ZAPOVIK_MSIBUILD} ${msi} -i ${work}/_ForceCodepage.idt
                        -s "Zapovik ${version}" ${vendor} "x64;1058" "{${package_code}}"
                WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES ${msi})
