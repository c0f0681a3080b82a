// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The period counters: the system's own (a timerfd on Linux, a waitable timer on Windows, the
// clock's elsewhere) and the monotonic clock's, which stands in where the system refuses its own.
// Each counts whole periods from its start, so that a late wake-up loses none and adds none.
// Judged by counts against time measured around them, which load can only lengthen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

#include "PeriodCounter.h"
#include "PeriodCounterClock.h"

using namespace Platform;

namespace {

struct TCounterCase {
  const char* Name;
  std::function<std::unique_ptr<TPeriodCounter>(TPeriodCounter::TOnExpired)> Make;
};

const TCounterCase CounterCases[] = {
    {"the system's", [](TPeriodCounter::TOnExpired F) { return TPeriodCounter::Make(std::move(F)); }},
    {"the clock's", [](TPeriodCounter::TOnExpired F) { return MakeClockPeriodCounter(std::move(F)); }},
};

// What a counter has reported: the periods, in how many reports, and how far the count strayed
// from the periods passed on a clock started just before the counter, as each report came.
struct TReported {
  QElapsedTimer SinceStart;
  int Interval = 1;  // ms
  std::uint64_t Periods = 0;
  int Reports = 0;
  std::int64_t MostAhead = 0;   // of the periods passed: never above 0
  std::int64_t MostBehind = 0;  // at most a period lost to the clocks' offset, one to the report's lag

  TPeriodCounter::TOnExpired Record() {
    return [this](std::uint64_t Count) {
      EXPECT_GT(Count, 0u) << "a report of no period";
      Periods += Count;
      ++Reports;
      const std::int64_t Passed = SinceStart.elapsed() / Interval;
      MostAhead = std::max(MostAhead, static_cast<std::int64_t>(Periods) - Passed);
      MostBehind = std::max(MostBehind, Passed - static_cast<std::int64_t>(Periods));
    };
  }
  bool Start(TPeriodCounter& Counter, int PeriodMs) {
    Interval = PeriodMs;
    Periods = 0;
    Reports = 0;
    MostAhead = MostBehind = 0;
    SinceStart.start();
    return Counter.Start(static_cast<std::uint32_t>(PeriodMs));
  }
};

}  // namespace

// A loop that could not run for many periods hears of all of them at its next wake-up, in one
// report, and never of more periods than have passed.
TEST(PeriodCounter, ABlockedLoopHearsOfEveryPeriodOverAndNoMore) {
  constexpr int Interval = 5, Blocked = 60;  // ms
  for (const TCounterCase& Case : CounterCases) {
    SCOPED_TRACE(Case.Name);
    TReported Reported;
    const std::unique_ptr<TPeriodCounter> Counter = Case.Make(Reported.Record());
    if (Counter == nullptr) continue;  // a system that refuses one: the timer then ticks without
    ASSERT_TRUE(Reported.Start(*Counter, Interval));
    QThread::msleep(Blocked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Reported.Reports > 0; }, 5000)) << "no report at all";
    Counter->Stop();
    EXPECT_GE(Reported.Periods, std::uint64_t{Blocked / Interval}) << "periods of the block were lost";
    EXPECT_LE(Reported.MostAhead, 0) << "more periods than time passed";
  }
}

// Over a run of many periods, at every report, the count is that of the periods passed: none lost
// between wake-ups and none counted twice, however late each wake-up came.
TEST(PeriodCounter, CountsKeepToThePeriodsPassed) {
  constexpr int Interval = 2;  // ms
  for (const TCounterCase& Case : CounterCases) {
    SCOPED_TRACE(Case.Name);
    TReported Reported;
    const std::unique_ptr<TPeriodCounter> Counter = Case.Make(Reported.Record());
    if (Counter == nullptr) continue;
    ASSERT_TRUE(Reported.Start(*Counter, Interval));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Reported.Periods >= 100; }, 20000));
    Counter->Stop();
    EXPECT_LE(Reported.MostAhead, 0) << "more periods than time passed";
    EXPECT_LE(Reported.MostBehind, 2) << "periods were lost between wake-ups";
  }
}

// A stopped counter reports nothing; started again, it counts afresh from the new start, and
// periods that ran out unread before (a signal left over) add nothing to it.
TEST(PeriodCounter, StopsAndStartsAfresh) {
  constexpr int Interval = 3;  // ms
  for (const TCounterCase& Case : CounterCases) {
    SCOPED_TRACE(Case.Name);
    TReported Reported;
    const std::unique_ptr<TPeriodCounter> Counter = Case.Make(Reported.Record());
    if (Counter == nullptr) continue;
    ASSERT_TRUE(Reported.Start(*Counter, Interval));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Reported.Reports > 0; }, 5000));
    Counter->Stop();
    QCoreApplication::processEvents();
    const std::uint64_t AtStop = Reported.Periods;
    QTest::qWait(10 * Interval);
    EXPECT_EQ(Reported.Periods, AtStop) << "a stopped counter reported";

    ASSERT_TRUE(Counter->Start(Interval));
    QThread::msleep(10 * Interval);  // ten periods run out unread
    ASSERT_TRUE(Reported.Start(*Counter, Interval));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Reported.Reports > 0; }, 5000));
    Counter->Stop();
    EXPECT_LE(Reported.MostAhead, 0) << "periods from before the restart were counted";
  }
}
