// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// How the timer makes up for periods that ran out without a tick (its event loop woke late, or a
// tick ran long). It depends on how the system's event loop wakes, so each system has a source
// file of its own, chosen by the build: CatchUpDesktop.cpp, CatchUpWindows.cpp, CatchUpWeb.cpp.
#pragma once

#include <chrono>
#include <cstdint>

namespace Platform {

struct TCatchUp {
  // Ticks owed beyond this many are dropped, so that a run whose ticks take longer than the
  // period slows down instead of queueing ever more of them...
  std::uint64_t MaxOwed = 3;
  // ...unless more periods than that fit into this span: those are kept, for a loop that wakes
  // only every few periods or paints for several.
  std::chrono::milliseconds Span{0};
  // The owed ticks run one after another in one pass of the event loop, instead of one per pass.
  bool OnePass = false;

  // How many owed ticks are kept at a period of Interval milliseconds (not zero).
  std::uint64_t Limit(std::uint32_t Interval) const {
    const auto InSpan = static_cast<std::uint64_t>(Span.count()) / Interval;
    return InSpan > MaxOwed ? InSpan : MaxOwed;
  }
};

TCatchUp SystemCatchUp();

}  // namespace Platform
