// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Desktops wake the event loop within a millisecond of a period's end: a tick is missed only while
// a long one runs or the window paints, and the few missed run right after, each its own pass of the
// event loop, so that painting and input go on between them. Those of the last 16 ms are kept: the
// canvas repaints at most once a display frame (60 Hz), and a repaint takes a few milliseconds (3 ms
// for a 1686x1042 canvas under Wine), which at the fastest speed are as many periods; three kept
// would slow the run at each repaint.
#include "CatchUp.h"

namespace Platform {

TCatchUp SystemCatchUp() { return {.MaxOwed = 3, .Span = std::chrono::milliseconds(16)}; }

}  // namespace Platform
