// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Desktops: the Japanese fonts that Debian packages (or Windows' own) are the system's.
#include "BundledFonts.h"

namespace Platform {

void AddBundledFonts() {}

}  // namespace Platform
