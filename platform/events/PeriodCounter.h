// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// A timer that counts whole periods from its start, so that a late wake-up loses no
// period (TTimer keeps to that grid). One source file for each system, chosen by the build:
// PeriodCounterLinux.cpp (timerfd), PeriodCounterWindows.cpp (a high-resolution waitable timer),
// PeriodCounterNone.cpp elsewhere; where a system has no such timer the monotonic clock and a
// QTimer count (PeriodCounterClock.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Platform {

class TPeriodCounter {
 public:
  // OnExpired runs from the event loop with the number of periods over since it last ran.
  using TOnExpired = std::function<void(std::uint64_t Count)>;
  // Null where the system refuses one (TTimer then ticks with a plain QTimer).
  static std::unique_ptr<TPeriodCounter> Make(TOnExpired OnExpired);

  virtual ~TPeriodCounter() = default;
  // Starts counting periods of Interval milliseconds (not zero) afresh; false if the system
  // refused.
  virtual bool Start(std::uint32_t Interval) = 0;
  virtual void Stop() = 0;
};

}  // namespace Platform
