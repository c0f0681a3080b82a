# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

# The program as a web page: the build folder's web/ is the whole site (index.html, the loader,
# the program's .js and .wasm, the service worker, the manifest and the icons), served as it is by
# any static host.
set(WebFolder ${CMAKE_CURRENT_BINARY_DIR}/web)
set_target_properties(trochoid PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${WebFolder} QT_WASM_EXPORT_NAME trochoid_entry
                                          QT_WASM_INITIAL_MEMORY 32MB)
# Optimised for size at link time too; the page's loader calls the program's entry function.
target_link_options(trochoid PRIVATE -Oz "SHELL:-s ENVIRONMENT=web")

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(TROCHOID_SVG ${PROJECT_SOURCE_DIR}/mainwindow/icons/trochoid.svg)
set(PageIcons ${WebFolder}/trochoid.svg)
add_custom_command(OUTPUT ${WebFolder}/trochoid.svg
                   COMMAND ${CMAKE_COMMAND} -E copy ${TROCHOID_SVG} ${WebFolder}/trochoid.svg DEPENDS ${TROCHOID_SVG})
foreach(Size 192 512)
  add_custom_command(OUTPUT ${WebFolder}/trochoid-${Size}.png
                     COMMAND ${RSVG_CONVERT} --width ${Size} --height ${Size} --output ${WebFolder}/trochoid-${Size}.png
                             ${TROCHOID_SVG}
                     DEPENDS ${TROCHOID_SVG})
  list(APPEND PageIcons ${WebFolder}/trochoid-${Size}.png)
endforeach()
add_custom_command(OUTPUT ${WebFolder}/manifest.webmanifest
                   COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/manifest.webmanifest ${WebFolder}
                   DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/manifest.webmanifest)
add_custom_target(trochoid_page_files ALL DEPENDS ${PageIcons} ${WebFolder}/manifest.webmanifest)

# index.html knows the program's size (for its progress bar) and the service worker the release and
# the program's size (a new build is a new cache): both are written once the program is linked.
add_custom_command(
  TARGET trochoid POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DWEB=${WebFolder} -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/web
          -DVERSION=${PROJECT_VERSION} -P ${CMAKE_CURRENT_SOURCE_DIR}/web/WritePage.cmake
  VERBATIM)
