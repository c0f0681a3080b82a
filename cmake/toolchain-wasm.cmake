# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT
#
# Cross build for the browser (WebAssembly) on Debian 13, with Debian's emscripten and Qt for
# WebAssembly as scripts/build-qt-web builds it from Debian's source (scripts/setup --target web
# installs both; on another system scripts/debian13 runs the build in a Debian 13 root).
if(NOT TROCHOID_QT_WASM_PREFIX)
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/build-qt-web --prefix
                  OUTPUT_VARIABLE TROCHOID_QT_WASM_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
set(TROCHOID_QT_WASM_PREFIX ${TROCHOID_QT_WASM_PREFIX} CACHE PATH "Qt for WebAssembly")
if(NOT EXISTS ${TROCHOID_QT_WASM_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake)
  message(FATAL_ERROR "No Qt for WebAssembly in ${TROCHOID_QT_WASM_PREFIX}: run scripts/setup --target web")
endif()

# Qt's tools (moc, rcc) come from the machine's own Qt of the same version.
set(QT_HOST_PATH /usr CACHE PATH "Where the machine's own Qt is installed")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake
    CACHE PATH "The CMake files of the machine's own Qt")
set(ENV{EMSDK} /usr/share/emscripten)
# Debian's Qt links no static plugin unless told to; the platform plugin is the program's screen.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF CACHE BOOL "")
# The program's errors are C++ exceptions, which emscripten does not catch unless told to. Its
# JavaScript-based exceptions, because Qt's bundled libraries use its JavaScript-based setjmp, which
# the browsers' own WebAssembly exceptions cannot be linked with. Qt itself is built without
# exceptions; none passes through its code.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
# Qt's toolchain file loads emscripten's and finds Qt for WebAssembly.
include(${TROCHOID_QT_WASM_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake)
