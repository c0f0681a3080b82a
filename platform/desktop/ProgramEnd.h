// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The program ends when its last window closes. On desktops that ends the process once the event
// loop returns; in the browser the event loop never returns and the page stays, so the page is told
// that the program has ended (it says so and offers to start it again). One source file for each
// kind of system, chosen by the build: ProgramEndProcess.cpp, ProgramEndWeb.cpp.
#pragma once

namespace Platform {

// Called once the application object exists, before its event loop runs.
void EndWithLastWindow();

}  // namespace Platform
