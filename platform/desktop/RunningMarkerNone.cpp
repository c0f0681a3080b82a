// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Linux and the browser: a package manager replaces files that are in use, and the page has none.
#include "RunningMarker.h"

namespace Platform {

void MarkRunning() {}

}  // namespace Platform
