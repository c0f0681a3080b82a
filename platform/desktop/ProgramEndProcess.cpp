// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Desktops: Qt quits the event loop when the last window closes, and main() returns.
#include "ProgramEnd.h"

namespace Platform {

void EndWithLastWindow() {}

}  // namespace Platform
