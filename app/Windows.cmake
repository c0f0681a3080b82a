# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

# The Windows program: a GUI executable (no console window) with its icon and version information
# as resources. The icon is made from the program's SVG artwork at the sizes Windows shows (the
# Explorer's lists up to its large tiles): rsvg-convert draws each, icotool packs them.
set_target_properties(trochoid PROPERTIES WIN32_EXECUTABLE ON)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
set(TROCHOID_SVG ${PROJECT_SOURCE_DIR}/mainwindow/icons/trochoid.svg)
set(TROCHOID_ICO ${CMAKE_CURRENT_BINARY_DIR}/trochoid.ico)
set(IconPngs)
foreach(Size 16 20 24 32 40 48 64)
  set(Png ${CMAKE_CURRENT_BINARY_DIR}/icon/trochoid-${Size}.png)
  add_custom_command(
    OUTPUT ${Png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icon
    COMMAND ${RSVG_CONVERT} --width ${Size} --height ${Size} --output ${Png} ${TROCHOID_SVG}
    DEPENDS ${TROCHOID_SVG})
  list(APPEND IconPngs ${Png})
endforeach()
# The largest is kept as PNG inside the .ico (Windows reads that since Vista): a quarter of a
# megabyte less than as a bitmap.
set(IconLargest ${CMAKE_CURRENT_BINARY_DIR}/icon/trochoid-256.png)
add_custom_command(
  OUTPUT ${IconLargest}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icon
  COMMAND ${RSVG_CONVERT} --width 256 --height 256 --output ${IconLargest} ${TROCHOID_SVG}
  DEPENDS ${TROCHOID_SVG})
add_custom_command(
  OUTPUT ${TROCHOID_ICO}
  COMMAND ${ICOTOOL} --create --output ${TROCHOID_ICO} ${IconPngs} --raw=${IconLargest}
  DEPENDS ${IconPngs} ${IconLargest})

# The application manifest (trochoid.manifest) is a resource too: what Windows reads of the program
# before it starts it.
set(TROCHOID_MANIFEST ${CMAKE_CURRENT_SOURCE_DIR}/trochoid.manifest)

# What Windows shows of the program, the same in the program's version information and in its
# setup (app/trochoid.nsi): the names the Start menu, Task Manager (the description) and Apps &
# features show, the publisher, the copyright, and the version as x.y.z (a missing patch number is
# 0; the version resources take a fourth number, always 0).
string(REGEX REPLACE " *<.*" "" TROCHOID_MAINTAINER_NAME "${TROCHOID_MAINTAINER}")
set(TROCHOID_PRODUCT_NAME "トロコイド")
set(TROCHOID_DESCRIPTION "トロコイド")
set(TROCHOID_COPYRIGHT "Copyright 2026 ${TROCHOID_MAINTAINER_NAME} (MIT)")
set(TROCHOID_VERSION_PATCH 0)
if(NOT PROJECT_VERSION_PATCH STREQUAL "")
  set(TROCHOID_VERSION_PATCH ${PROJECT_VERSION_PATCH})
endif()
set(TROCHOID_WINDOWS_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${TROCHOID_VERSION_PATCH})
configure_file(trochoid.rc.in trochoid.rc @ONLY)
# For makensis (scripts/package-windows): the same, and the program's icon and running mark.
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/trochoid-product.nsh CONTENT [[
!define NAME "@TROCHOID_PRODUCT_NAME@"
!define PUBLISHER "@TROCHOID_MAINTAINER_NAME@"
!define COPYRIGHT "@TROCHOID_COPYRIGHT@"
!define VERSION "@TROCHOID_WINDOWS_VERSION@"
!define ICON "@TROCHOID_ICO@"
!define RUNNING_MUTEX "@TROCHOID_RUNNING_MUTEX@"
]] @ONLY)
target_sources(trochoid PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/trochoid.rc)
# The resource compiler reads the icon and the manifest when it compiles the .rc; CMake does not
# see that.
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/trochoid.rc PROPERTIES
                            OBJECT_DEPENDS "${TROCHOID_ICO};${TROCHOID_MANIFEST}")

# The release as the package scripts need it beyond the files (scripts/package-windows writes the
# winget manifest from it).
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/release.json @ONLY CONTENT [=[
{"version": "@PROJECT_VERSION@", "publisher": "@TROCHOID_MAINTAINER_NAME@", "name": "@TROCHOID_PRODUCT_NAME@",
 "homepage": "@TROCHOID_HOMEPAGE@", "app_id": "@TROCHOID_APP_ID@"}
]=])
