# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

# Builds the Debian package from a configured and built tree and checks it offline: its name,
# version and computed dependencies, the files it installs, no lintian error, and that the
# software-centre entry and the desktop entry validate and the manual page renders.
# Arguments: BUILD_DIR, SCRATCH, VERSION, APP_ID and the tools' paths (see tests/CMakeLists.txt).
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/home)
# The tools read no configuration of the machine's user.
set(ENV{HOME} ${SCRATCH}/home)
set(ENV{XDG_CONFIG_HOME} ${SCRATCH}/home/.config)
set(ENV{LC_ALL} C.UTF-8)
unset(ENV{LINTIAN_PROFILE})

function(Run What)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE Result OUTPUT_VARIABLE Out ERROR_VARIABLE Err)
  if(NOT Result EQUAL 0)
    message(FATAL_ERROR "${What} failed (${Result}):\n${Out}\n${Err}")
  endif()
  set(Out "${Out}" PARENT_SCOPE)
  set(Err "${Err}" PARENT_SCOPE)
endfunction()

Run("cpack" ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${SCRATCH}/cpack)
Run("dpkg --print-architecture" ${DPKG} --print-architecture)
string(STRIP "${Out}" Arch)
set(Deb ${SCRATCH}/cpack/trochoid_${VERSION}_${Arch}.deb)
if(NOT EXISTS ${Deb})
  file(GLOB Made ${SCRATCH}/cpack/*.deb)
  message(FATAL_ERROR "expected ${Deb}, cpack made: ${Made}")
endif()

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

# lintian: warnings are shown, errors fail.
execute_process(COMMAND ${LINTIAN} --fail-on error ${Deb} RESULT_VARIABLE Result OUTPUT_VARIABLE Out
                ERROR_VARIABLE Err)
message("lintian:\n${Out}")
if(NOT Result EQUAL 0)
  message(FATAL_ERROR "lintian reports an error (${Result}):\n${Out}\n${Err}")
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
