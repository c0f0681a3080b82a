// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Fonts that come with the program, where the system has none that can stand in for the design's:
// the browser gives a page no access to the machine's fonts. One source file for each kind of
// system, chosen by the build: BundledFontsNone.cpp (desktops use their own), BundledFontsWeb.cpp.
#pragma once

namespace Platform {

// Makes the bundled fonts known to Qt, once; the first call needs the application object.
void AddBundledFonts();

}  // namespace Platform
