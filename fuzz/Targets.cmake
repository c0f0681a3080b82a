# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

# The fuzz targets: their sources and what they link. Shared by the fuzz build (fuzz/CMakeLists.txt,
# with libFuzzer) and the test suite, which replays every kept input (fuzz/corpus/<target>/)
# through the same entry points built with the normal compiler.
set(TROCHOID_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TROCHOID_FUZZ_TARGETS number_text canvas math window)

set(TROCHOID_FUZZ_SOURCES_number_text ${TROCHOID_FUZZ_DIR}/number_text.cpp)
set(TROCHOID_FUZZ_LIBS_number_text platform_base)
set(TROCHOID_FUZZ_SOURCES_canvas ${TROCHOID_FUZZ_DIR}/canvas.cpp)
set(TROCHOID_FUZZ_LIBS_canvas plot mainwindow)
set(TROCHOID_FUZZ_SOURCES_math ${TROCHOID_FUZZ_DIR}/math.cpp)
set(TROCHOID_FUZZ_LIBS_math numerics mainwindow)
# The whole window driven by user input, delivered through the window as the platform does.
# Its files in the order they use each other: each uses only those before it.
set(TROCHOID_FUZZ_SOURCES_window
  ${TROCHOID_FUZZ_DIR}/window/CallingThreadPool.cpp
  ${TROCHOID_FUZZ_DIR}/window/Action.cpp
  ${TROCHOID_FUZZ_DIR}/window/Decoding.cpp
  ${TROCHOID_FUZZ_DIR}/window/Run.cpp
  ${TROCHOID_FUZZ_DIR}/window/Window.cpp
  ${TROCHOID_FUZZ_DIR}/window/Aiming.cpp
  ${TROCHOID_FUZZ_DIR}/window/Driving.cpp
  ${TROCHOID_FUZZ_DIR}/window/Properties.cpp
  ${TROCHOID_FUZZ_DIR}/window/Target.cpp)
set(TROCHOID_FUZZ_LIBS_window mainwindow Qt6::Test)

# An executable made of a target's sources: name, target, then further sources.
function(trochoid_fuzz_executable name target)
  add_executable(${name} ${TROCHOID_FUZZ_SOURCES_${target}} ${ARGN})
  target_link_libraries(${name} PRIVATE ${TROCHOID_FUZZ_LIBS_${target}})
  target_include_directories(${name} PRIVATE ${TROCHOID_FUZZ_DIR} ${TROCHOID_FUZZ_DIR}/window
                                             ${TROCHOID_FUZZ_DIR}/../tests/support)
  # The program's own options (cmake/TrochoidWarnings.cmake): its warnings, and its strict IEEE
  # rules (no fused multiply-add), so that the checks see its rounding.
  trochoid_target_options(${name})
  if(target STREQUAL "window")
    # Before Qt 6.6, its QThreadPool::start() takes the place of Qt's only when the executable
    # exports it (window/CallingThreadPool.cpp); it finds Qt's with dlsym().
    if(Qt6Core_VERSION VERSION_LESS 6.6)
      target_link_options(${name} PRIVATE "LINKER:--export-dynamic-symbol=_ZN11QThreadPool5startESt8functionIFvvEEi")
      target_link_libraries(${name} PRIVATE ${CMAKE_DL_LIBS})
    endif()
  endif()
endfunction()
