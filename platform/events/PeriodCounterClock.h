// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The period counter of systems without a timer that counts periods, and of those whose own
// counter is refused at run time (PeriodCounterNone.cpp, PeriodCounterWindows.cpp): the periods
// counted on the monotonic clock, a precise single-shot QTimer waking the event loop at each
// period's end.
#pragma once

#include <memory>

#include "PeriodCounter.h"

namespace Platform {

std::unique_ptr<TPeriodCounter> MakeClockPeriodCounter(TPeriodCounter::TOnExpired OnExpired);

}  // namespace Platform
