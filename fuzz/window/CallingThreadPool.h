// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The painting's parts that Qt's raster engine hands to a thread pool run on the thread that
// paints, at once (see the .cpp).
#pragma once

namespace WindowFuzz {

// Before the application exists: keeps the painting's parts on the painting thread from now on.
void KeepPoolWorkOnCallingThread();

// Whether the work that Qt's libraries give their thread pool from this thread runs on this thread.
bool PoolWorkStaysOnCallingThread();

}  // namespace WindowFuzz
