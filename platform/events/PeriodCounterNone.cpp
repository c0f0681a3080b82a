// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Systems without a timer that counts periods (the browser): the monotonic clock's counter.
#include <utility>

#include "PeriodCounterClock.h"

namespace Platform {

std::unique_ptr<TPeriodCounter> TPeriodCounter::Make(TOnExpired OnExpired) {
  return MakeClockPeriodCounter(std::move(OnExpired));
}

}  // namespace Platform
