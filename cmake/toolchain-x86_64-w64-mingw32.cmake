# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT
#
# Cross build for Windows x86_64 on an amd64 Debian 12 or 13, with Debian's MinGW-w64 compilers in
# their posix flavour (std::thread, which Qt needs) and Qt for Windows as scripts/build-qt-windows
# builds it from Debian's source (scripts/setup --target windows installs both).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# The Qt prefix is named after this machine's Qt version; the script that builds it knows the name.
if(NOT TROCHOID_QT_WINDOWS_PREFIX)
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/build-qt-windows --prefix
                  OUTPUT_VARIABLE TROCHOID_QT_WINDOWS_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
set(TROCHOID_QT_WINDOWS_PREFIX ${TROCHOID_QT_WINDOWS_PREFIX} CACHE PATH "Qt for Windows")
if(NOT EXISTS ${TROCHOID_QT_WINDOWS_PREFIX}/lib/cmake/Qt6/Qt6Config.cmake)
  message(FATAL_ERROR "No Qt for Windows in ${TROCHOID_QT_WINDOWS_PREFIX}: run scripts/setup --target windows")
endif()

# Programs (moc, rcc, the tools the tests call) are this machine's; libraries, headers and CMake
# package files only those of MinGW and of Qt for Windows.
set(CMAKE_FIND_ROOT_PATH ${TROCHOID_QT_WINDOWS_PREFIX} /usr/x86_64-w64-mingw32)
set(CMAKE_PREFIX_PATH ${TROCHOID_QT_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's tools (moc, rcc, uic) come from the machine's own Qt of the same version.
set(QT_HOST_PATH /usr CACHE PATH "Where the machine's own Qt is installed")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake
    CACHE PATH "The CMake files of the machine's own Qt")

# The programs of the build (the tests) run under Wine, in a Wine prefix of the build folder's own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run --prefix ${CMAKE_BINARY_DIR}/wineprefix
    --qt ${TROCHOID_QT_WINDOWS_PREFIX})
