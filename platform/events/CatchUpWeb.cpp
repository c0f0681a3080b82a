// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Browsers wake a page's timers no more often than every 4 ms once they nest (and hidden tabs once
// a second), and each pass of Qt's event loop is such a timer: at a 1 ms period four or five
// periods are over at every wake-up. So every tick owed for the last 50 ms runs in the same pass;
// the browser shows the last of them when it paints, as a display at 60 Hz shows every 16th frame
// at that speed anyway. A stall longer than that (a hidden tab) slows the run down.
#include "CatchUp.h"

namespace Platform {

TCatchUp SystemCatchUp() { return {.MaxOwed = 3, .Span = std::chrono::milliseconds(50), .OnePass = true}; }

}  // namespace Platform
