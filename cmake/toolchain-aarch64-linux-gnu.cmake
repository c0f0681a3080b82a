# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT
#
# Cross build for arm64 on an amd64 Debian 12 or 13 (scripts/test --arch arm64). The arm64
# libraries are installed beside the machine's own, in their multiarch folders
# (/usr/lib/aarch64-linux-gnu, /usr/include/aarch64-linux-gnu), so there is no separate sysroot:
# Debian's cross compiler searches those folders itself (scripts/setup --arch arm64 installs both).
# CTest runs the test programs under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Programs (moc, rcc, the tools the tests call) are this machine's; libraries, headers and CMake
# package files only the target's, which CMAKE_LIBRARY_ARCHITECTURE selects under /usr.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the target's .pc files, not the machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} /)

# Qt's tools (moc, rcc) come from the machine's own Qt of the same version, found through its CMake
# files in the machine's multiarch folder.
set(QT_HOST_PATH /usr CACHE PATH "Where the machine's own Qt is installed")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake
    CACHE PATH "The CMake files of the machine's own Qt")

# The test programs run under the emulator; -L / makes it take the arm64 dynamic loader and
# libraries from this machine's multiarch folders.
find_program(TROCHOID_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TROCHOID_QEMU_AARCH64} -L /)
