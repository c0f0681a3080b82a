// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The periods counted on the monotonic clock: a precise single-shot QTimer (on Windows Qt backs it
// with the 1 ms multimedia timer) wakes the event loop at the next period's end, on the grid from
// the start whatever time the last wake-up came.
#include "PeriodCounterClock.h"

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace Platform {

namespace {

class TClockPeriods : public TPeriodCounter {
 public:
  explicit TClockPeriods(TOnExpired OnExpired) : FOnExpired(std::move(OnExpired)) {
    FTimer.setSingleShot(true);
    FTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&FTimer, &QTimer::timeout, &FTimer, [this] { Expired(); });
  }

  bool Start(std::uint32_t Interval) override {
    FPeriod = std::chrono::milliseconds(Interval);
    FStart = TClock::now();
    FCounted = 0;
    Arm();
    return true;
  }

  void Stop() override { FTimer.stop(); }

 private:
  using TClock = std::chrono::steady_clock;

  void Expired() {
    const auto Over = static_cast<std::uint64_t>((TClock::now() - FStart) / FPeriod);
    const std::uint64_t Count = Over - FCounted;
    FCounted = Over;
    // Armed before the handler runs, which may stop or restart the counter.
    Arm();
    if (Count > 0) FOnExpired(Count);
  }

  // A wake-up that comes early finds no period over and waits again; never less than a
  // millisecond, which would make the event loop spin.
  void Arm() {
    using std::chrono::milliseconds;
    const TClock::time_point Next = FStart + FPeriod * static_cast<std::int64_t>(FCounted + 1);
    const milliseconds Wait = std::chrono::ceil<milliseconds>(Next - TClock::now());
    FTimer.start(std::clamp(Wait, milliseconds(1), milliseconds(std::numeric_limits<int>::max())));
  }

  TOnExpired FOnExpired;
  QTimer FTimer;
  std::chrono::milliseconds FPeriod{1000};
  TClock::time_point FStart;
  std::uint64_t FCounted = 0;  // periods over that OnExpired has been told of
};

}  // namespace

std::unique_ptr<TPeriodCounter> MakeClockPeriodCounter(TPeriodCounter::TOnExpired OnExpired) {
  return std::make_unique<TClockPeriods>(std::move(OnExpired));
}

}  // namespace Platform
