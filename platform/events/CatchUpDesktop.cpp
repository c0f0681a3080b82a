// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Desktops wake the event loop within a millisecond of a period's end: a tick is missed only while
// a long one runs, and the few missed run right after it, each its own pass of the event loop, so
// that painting and input go on between them.
#include "CatchUp.h"

namespace Platform {

TCatchUp SystemCatchUp() { return {}; }

}  // namespace Platform
