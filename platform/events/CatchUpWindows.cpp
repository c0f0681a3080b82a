// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Windows: as on other desktops, the ticks of the last 16 ms are kept (a repaint of a large canvas
// takes a few periods at the fastest speed), but they run one after another in the pass of the
// event loop that finds them owed. Each pass of Qt's Windows event loop asks the system's message
// queue several times; under Wine a pass took 0.4 ms, as long as a tick at the fastest speed, so
// owed ticks run a pass each fell further behind with every repaint (the last tick of a run came
// 2 to 4 ms after its period). The longest such pass, 16 ticks of 0.4 ms, is shorter than a
// display frame.
#include "CatchUp.h"

namespace Platform {

TCatchUp SystemCatchUp() { return {.MaxOwed = 3, .Span = std::chrono::milliseconds(16), .OnePass = true}; }

}  // namespace Platform
