# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

# Installs the build into a scratch prefix and checks that the program, its desktop entry, its icon,
# its software-centre entry and its manual page land where a desktop, a software centre and man look
# for them. The Debian package adds only its copyright and changelog (debian/).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE Result
                OUTPUT_QUIET)
if(NOT Result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(Installed bin/trochoid share/applications/trochoid.desktop share/icons/hicolor/scalable/apps/trochoid.svg
                  share/metainfo/${APP_ID}.metainfo.xml share/man/man1/trochoid.1.gz)
  if(NOT EXISTS ${PREFIX}/${Installed})
    message(FATAL_ERROR "not installed: ${Installed}")
  endif()
endforeach()
file(READ ${PREFIX}/share/applications/trochoid.desktop Entry)
if(NOT Entry MATCHES "Icon=trochoid" OR NOT Entry MATCHES "Exec=trochoid")
  message(FATAL_ERROR "the desktop entry does not name the installed program and icon")
endif()
