# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

# The browser build's fonts (BundledFontsWeb.cpp): IPA's Gothic fonts from Debian's
# fonts-ipafont-gothic, cut down to the characters the program's sources show and those a user
# types (cmake/SubsetFonts.py), built into the program as resources under :/fonts.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TROCHOID_IPA_FONTS /usr/share/fonts/opentype/ipafont-gothic CACHE PATH "Where IPA's Gothic fonts are")
set(FontFolder ${CMAKE_CURRENT_BINARY_DIR}/bundled-fonts)
file(GLOB_RECURSE FontTextSources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/mainwindow/*.cpp ${PROJECT_SOURCE_DIR}/mainwindow/*.h
     ${PROJECT_SOURCE_DIR}/platform/*.cpp ${PROJECT_SOURCE_DIR}/platform/*.h
     ${PROJECT_SOURCE_DIR}/plot/*.cpp ${PROJECT_SOURCE_DIR}/numerics/*.cpp)
set(FontInputs ${TROCHOID_IPA_FONTS}/ipagp.ttf ${TROCHOID_IPA_FONTS}/ipag.ttf)
foreach(Font ${FontInputs})
  if(NOT EXISTS ${Font})
    message(FATAL_ERROR "${Font} is missing: run scripts/setup --target web")
  endif()
endforeach()
add_custom_command(
  OUTPUT ${FontFolder}/ipagp.ttf ${FontFolder}/ipag.ttf
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/SubsetFonts.py ${FontFolder} ${FontInputs} --
          ${FontTextSources}
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/SubsetFonts.py ${FontInputs} ${FontTextSources}
  COMMENT "Cutting the bundled fonts down to the program's characters")
qt_add_resources(platform_desktop bundled_fonts PREFIX /fonts BASE ${FontFolder}
                 FILES ${FontFolder}/ipagp.ttf ${FontFolder}/ipag.ttf)
