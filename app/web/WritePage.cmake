# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

# Writes index.html and sw.js into the page's folder WEB from their templates in SOURCE, once the
# program is linked: cmake -DWEB=... -DSOURCE=... -DVERSION=... -P WritePage.cmake
file(SIZE ${WEB}/trochoid.wasm WASM_BYTES)
file(MD5 ${WEB}/trochoid.wasm WasmHash)
string(SUBSTRING ${WasmHash} 0 12 WasmHash)
set(PAGE_VERSION "${VERSION}-${WasmHash}")
configure_file(${SOURCE}/index.html.in ${WEB}/index.html @ONLY)
configure_file(${SOURCE}/sw.js.in ${WEB}/sw.js @ONLY)
# Qt's own example page, which the site does not use.
file(REMOVE ${WEB}/trochoid.html ${WEB}/qtlogo.svg)
