// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Tells the system's installer that the program runs, so that it asks the user to close the
// program before it replaces or removes files that are in use. On Windows a named mutex that the
// setup and the uninstaller look for (app/trochoid.nsi); elsewhere nothing. It only marks: a second
// copy starts as the first did. One source file for each, chosen by the build:
// RunningMarkerWindows.cpp, RunningMarkerNone.cpp.
#pragma once

namespace Platform {

// Called once, first thing in main(). The mark lasts until the process has ended (the system drops
// it then), so that it covers the program's files until they are no longer in use.
void MarkRunning();

}  // namespace Platform
