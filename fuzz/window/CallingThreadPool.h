// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The global thread pool's work started on the GUI thread runs on it, at once (see the .cpp).
#pragma once

namespace WindowFuzz {

// Whether the work that Qt's libraries give the global pool from this thread runs on this thread.
bool PoolWorkStaysOnCallingThread();

}  // namespace WindowFuzz
