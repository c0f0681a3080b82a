// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Windows: a mutex named after the program in the session's namespace (Local\), which the setup and
// the uninstaller open to learn whether the program runs (app/trochoid.nsi names it the same way,
// both from TROCHOID_RUNNING_MUTEX). Nobody waits on it: it only exists while a process holds it.
#include <windows.h>

#include "RunningMarker.h"

namespace Platform {

void MarkRunning() {
  // The handle is never closed: Windows closes it when the process ends, after its last file. A
  // mutex that could not be made leaves the program running unmarked, as before there was one.
  CreateMutexW(nullptr, FALSE, L"" TROCHOID_RUNNING_MUTEX);
}

}  // namespace Platform
