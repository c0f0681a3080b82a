# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

# Builds the Debian package with dpkg-buildpackage from a clean copy of the source (without its
# tests: the suite runs them) and checks it offline: its name, version and computed dependencies,
# the files it installs and its debug symbols package, no lintian error or warning on the source
# package and the binary packages, and that the software-centre entry and the desktop entry
# validate and the manual page renders.
# Arguments: SOURCE_DIR, SCRATCH, VERSION, APP_ID and the tools' paths (see tests/CMakeLists.txt).
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/home)
# The tools read no configuration of the machine's user.
set(ENV{HOME} ${SCRATCH}/home)
set(ENV{XDG_CONFIG_HOME} ${SCRATCH}/home/.config)
set(ENV{LC_ALL} C.UTF-8)
foreach(Variable LINTIAN_PROFILE DEB_BUILD_PROFILES DEB_BUILD_MAINT_OPTIONS DEB_CXXFLAGS_APPEND CXXFLAGS
                 CPPFLAGS LDFLAGS MAKEFLAGS)
  unset(ENV{${Variable}})
endforeach()
# No tests in the package build (the suite runs them) and both cores, as the suite's build has.
set(ENV{DEB_BUILD_OPTIONS} "nocheck parallel=2")

function(Run What)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE Result OUTPUT_VARIABLE Out ERROR_VARIABLE Err)
  if(NOT Result EQUAL 0)
    message(FATAL_ERROR "${What} failed (${Result}):\n${Out}\n${Err}")
  endif()
  set(Out "${Out}" PARENT_SCOPE)
  set(Err "${Err}" PARENT_SCOPE)
endfunction()

Run("copying the source" ${SOURCE_DIR}/scripts/copy-source ${SCRATCH}/trochoid-${VERSION})
execute_process(COMMAND ${DPKG_BUILDPACKAGE} -us -uc --build-profiles=nocheck
                WORKING_DIRECTORY ${SCRATCH}/trochoid-${VERSION} RESULT_VARIABLE Result OUTPUT_FILE ${SCRATCH}/build.log
                ERROR_FILE ${SCRATCH}/build.log)
if(NOT Result EQUAL 0)
  file(READ ${SCRATCH}/build.log Log)
  string(LENGTH "${Log}" Length)
  math(EXPR Tail "${Length} - 6000")
  if(Tail GREATER 0)
    string(SUBSTRING "${Log}" ${Tail} -1 Log)
  endif()
  message(FATAL_ERROR "dpkg-buildpackage failed (${Result}); the end of ${SCRATCH}/build.log:\n${Log}")
endif()

# The one architecture of the build machine: trochoid_<version>_<arch>.deb.
file(GLOB Debs ${SCRATCH}/trochoid_${VERSION}_*.deb)
list(LENGTH Debs Count)
if(NOT Count EQUAL 1 OR NOT Debs MATCHES "_([a-z0-9]+)\\.deb$")
  file(GLOB All ${SCRATCH}/*.*)
  message(FATAL_ERROR "expected one trochoid_${VERSION}_<arch>.deb; dpkg-buildpackage made: ${All}")
endif()
set(Arch ${CMAKE_MATCH_1})
set(Deb ${Debs})
set(Dbgsym ${SCRATCH}/trochoid-dbgsym_${VERSION}_${Arch}.deb)
set(Changes ${SCRATCH}/trochoid_${VERSION}_${Arch}.changes)
foreach(Made ${Deb} ${Dbgsym} ${Changes} ${SCRATCH}/trochoid_${VERSION}.dsc ${SCRATCH}/trochoid_${VERSION}.tar.xz)
  if(NOT EXISTS ${Made})
    file(GLOB All ${SCRATCH}/*.*)
    message(FATAL_ERROR "expected ${Made}; dpkg-buildpackage made: ${All}")
  endif()
endforeach()

Run("dpkg-deb -f" ${DPKG_DEB} -f ${Deb} Package Version Depends)
foreach(Field "Package: trochoid" "Version: ${VERSION}")
  if(NOT Out MATCHES "(^|\n)${Field}\n")
    message(FATAL_ERROR "the control file lacks \"${Field}\":\n${Out}")
  endif()
endforeach()
# Computed from the binary by dpkg-shlibdeps: the Qt libraries it links and the C++ runtime.
foreach(Library libqt6widgets6 libqt6gui6 libqt6core6 libstdc\\+\\+6 libc6)
  if(NOT Out MATCHES "Depends:[^\n]*${Library}")
    message(FATAL_ERROR "the dependencies lack ${Library}:\n${Out}")
  endif()
endforeach()

Run("dpkg-deb -x" ${DPKG_DEB} -x ${Deb} ${SCRATCH}/root)
set(Root ${SCRATCH}/root)
foreach(Installed
    usr/bin/trochoid
    usr/share/applications/trochoid.desktop
    usr/share/icons/hicolor/scalable/apps/trochoid.svg
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/man/man1/trochoid.1.gz
    usr/share/doc/trochoid/copyright
    usr/share/doc/trochoid/changelog.gz)
  if(NOT EXISTS ${Root}/${Installed})
    message(FATAL_ERROR "the package does not install ${Installed}")
  endif()
endforeach()
# The program is stripped into the debug symbols package, where a debugger finds it by its build id.
Run("readelf" ${READELF} --notes ${Root}/usr/bin/trochoid)
string(REGEX MATCH "Build ID: ([0-9a-f]+)" BuildId "${Out}")
set(BuildId "${CMAKE_MATCH_1}")
Run("dpkg-deb -c (debug symbols)" ${DPKG_DEB} -c ${Dbgsym})
string(SUBSTRING "${BuildId}" 0 2 IdHead)
string(SUBSTRING "${BuildId}" 2 -1 IdTail)
if(BuildId STREQUAL "" OR NOT Out MATCHES "/usr/lib/debug/.build-id/${IdHead}/${IdTail}\\.debug\n")
  message(FATAL_ERROR "the debug symbols package lacks the program's (build id \"${BuildId}\"):\n${Out}")
endif()

# lintian on everything made (the .changes names the source and the binary packages): neither
# errors nor warnings.
execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${Changes} RESULT_VARIABLE Result OUTPUT_VARIABLE Out
                ERROR_VARIABLE Err)
message("lintian:\n${Out}")
if(NOT Result EQUAL 0)
  message(FATAL_ERROR "lintian reports an error or a warning (${Result}):\n${Out}\n${Err}")
endif()

Run("appstreamcli validate" ${APPSTREAMCLI} validate --no-net ${Root}/usr/share/metainfo/${APP_ID}.metainfo.xml)
file(READ ${Root}/usr/share/metainfo/${APP_ID}.metainfo.xml Metainfo)
if(NOT Metainfo MATCHES "<release version=\"${VERSION}\"")
  message(FATAL_ERROR "the software-centre entry does not name release ${VERSION}")
endif()
Run("desktop-file-validate" ${DESKTOP_FILE_VALIDATE} ${Root}/usr/share/applications/trochoid.desktop)

# The manual page renders without a warning of groff's, and with the sections a reader looks for.
set(ENV{MANWIDTH} 80)
Run("man" ${MAN} --warnings -E UTF-8 -l ${Root}/usr/share/man/man1/trochoid.1.gz)
if(NOT Err STREQUAL "")
  message(FATAL_ERROR "the manual page renders with warnings:\n${Err}")
endif()
foreach(Section NAME SYNOPSIS DESCRIPTION OPTIONS KEYBOARD MOUSE)
  if(NOT Out MATCHES "\n${Section}\n")
    message(FATAL_ERROR "the manual page has no section ${Section}:\n${Out}")
  endif()
endforeach()
