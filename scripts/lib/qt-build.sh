# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

# What scripts/build-qt-windows and scripts/build-qt-web share, sourced by both: which Qt source
# they build (Debian's qt6-base of this machine's Qt version, whose moc, rcc and uic serve the cross
# build), and the build itself into a prefix that is reused while its stamp matches.
#
# The sourcing script sets, before it calls qt_build_main "$@":
#   qt_target          the prefix's suffix and the target's name (mingw, wasm)
#   qt_setup_hint      the command that installs what the build needs
#   qt_minutes         how long the build takes, for the message at its start
#   configure_options  the options given to Qt's CMake, which the stamp lists
#   qt_configure()     runs Qt's configuration with "$@" (the common CMake arguments) appended
#   qt_tool_version()  prints the compiler's version line, which the stamp names
#   qt_patches         (optional) patches of our own to Qt's source, which the stamp names too;
#                      they are applied to a copy of the source, <source>-<target>
# The prefix, /var/cache/trochoid/qt-<version>-<target>, lies outside the checkout. A build is
# installed beside it and moved into place only when complete, so an interrupted build leaves no
# half prefix (and a build that stopped goes on from where it was); it runs at the lowest priority so that other work goes first, and logs to
# <prefix>.log (with its wall time and the prefix's size at the end).

qt_cache=/var/cache/trochoid
qt_host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)/cmake

qt_build_main() {
  local source_package source_version upstream_version qt_version
  read -r source_package source_version < <(dpkg-query -W -f='${source:Package} ${source:Version}\n' qt6-base-dev 2>/dev/null) || {
    echo "qt6-base-dev is not installed: run $qt_setup_hint" >&2
    exit 1
  }
  upstream_version=${source_version#*:}
  upstream_version=${upstream_version%-*}
  qt_version=${upstream_version%%+*}
  prefix=$qt_cache/qt-$qt_version-$qt_target
  local src=$qt_cache/src/$source_package-$upstream_version
  local stamp=$prefix/trochoid-stamp

  case ${1:-} in
    --prefix) echo "$prefix"; exit 0 ;;
    --check | '') ;;
    *) echo "usage: $0 [--prefix | --check]" >&2; exit 2 ;;
  esac

  # From Qt 6.5 on, Qt can compile a module's sources in batches (a unity build). Beside the Linux
  # suites, Debian 13's Qt 6.8.2 for Windows took 77 minutes without it and 37 with it.
  if dpkg --compare-versions "$qt_version" ge 6.5; then
    configure_options+=(-DQT_UNITY_BUILD=ON)
  fi
  patch_text() {
    local patch
    for patch in ${qt_patches[@]+"${qt_patches[@]}"}; do
      printf 'patch %s %s\n' "$(basename "$patch")" "$(sha256sum <"$patch" | cut -d' ' -f1)"
    done
  }
  stamp_text() {
    printf 'source %s %s\ncompiler %s\n' "$source_package" "$source_version" "$(qt_tool_version)"
    printf 'option %s\n' "${configure_options[@]}"
    patch_text
  }
  current() { [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$(stamp_text)" ]; }

  if [ "${1:-}" = --check ]; then
    current
    exit
  fi

  mkdir -p "$qt_cache"
  # One build at a time: a second caller (setup while CI's background build runs) waits for the
  # first and then finds the prefix current.
  exec 9>"$prefix.lock"
  flock 9
  if current; then
    echo "$prefix"
    exit 0
  fi
  if [ ! -f "$src/CMakeLists.txt" ]; then
    echo "The source of $source_package $source_version is not in $src: run $qt_setup_hint" >&2
    exit 1
  fi

  # Debian's source stays as it was unpacked (another target may build from it); the patched copy
  # is made afresh whenever the patches change.
  if [ -n "$(patch_text)" ]; then
    local patched=$src-$qt_target patch
    if [ "$(cat "$patched/trochoid-patches" 2>/dev/null)" != "$(patch_text)" ]; then
      rm -rf "$patched" "$patched.new"
      cp -a "$src" "$patched.new"
      for patch in "${qt_patches[@]}"; do
        patch -d "$patched.new" -p1 --forward --batch --quiet <"$patch" || {
          echo "$patch does not apply to $src" >&2
          rm -rf "$patched.new"
          exit 1
        }
      done
      patch_text >"$patched.new/trochoid-patches"
      mv "$patched.new" "$patched"
    fi
    src=$patched
  fi

  local build=$qt_cache/build/qt-$qt_version-$qt_target
  local staging=$prefix.new
  local log=$prefix.log
  # What an interrupted or failed build compiled is kept and reused. Its configuration is kept
  # only if it was made with the same options; otherwise it is made afresh, so that no option of
  # the earlier one stays behind, and the generated sources (moc's) are made again.
  rm -rf "$staging"
  if [ "$(cat "$build/trochoid-stamp" 2>/dev/null)" != "$(stamp_text)" ]; then
    rm -f "$build/CMakeCache.txt" "$build/trochoid-stamp"
    find "$build" -maxdepth 4 -type d -name '*_autogen' -prune -exec rm -rf {} + 2>/dev/null || true
  fi
  mkdir -p "$build"
  echo "Building Qt $qt_version for $qt_target into $prefix ($qt_minutes minutes on 2 shared cores; it uses every core the machine has); log: $log" >&2
  local start status seconds size
  start=$(date +%s)
  {
    echo "# $(date -u '+%F %T') $source_package $source_version"
    qt_configure -S "$src" -B "$build" -G Ninja \
      -DQT_HOST_PATH=/usr \
      -DQT_HOST_PATH_CMAKE_DIR="$qt_host_cmake_dir" \
      -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_STAGING_PREFIX="$staging" \
      "${configure_options[@]}" &&
      stamp_text >"$build/trochoid-stamp" &&
      nice -n 19 cmake --build "$build" --parallel "$(nproc)" &&
      nice -n 19 cmake --install "$build"
  } >"$log" 2>&1 || {
    status=$?
    echo "The Qt build failed (exit $status); the end of $log:" >&2
    tail -n 30 "$log" >&2
    exit "$status"
  }
  seconds=$(($(date +%s) - start))
  stamp_text >"$staging/trochoid-stamp"
  rm -rf "$prefix"
  mv "$staging" "$prefix"
  rm -rf "$build"
  size=$(du -sh "$prefix" | cut -f1)
  echo "# built in $((seconds / 60)) min $((seconds % 60)) s; prefix $size" | tee -a "$log" >&2
  echo "$prefix"
}
