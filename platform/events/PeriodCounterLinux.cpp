// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Linux: a timerfd, which counts the periods over since it was last read.
#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <ctime>
#include <utility>

#include "PeriodCounter.h"

namespace Platform {

namespace {

class TTimerFd : public TPeriodCounter {
 public:
  TTimerFd(int Fd, TOnExpired OnExpired)
      : FFd(Fd), FNotifier(Fd, QSocketNotifier::Read), FOnExpired(std::move(OnExpired)) {
    QObject::connect(&FNotifier, &QSocketNotifier::activated, [this] { Expired(); });
  }
  ~TTimerFd() override {
    FNotifier.setEnabled(false);
    close(FFd);
  }

  bool Start(std::uint32_t Interval) override {
    const timespec Period{static_cast<time_t>(Interval / 1000),
                          static_cast<long>(Interval % 1000) * 1000000L};
    const itimerspec Every{Period, Period};
    return timerfd_settime(FFd, 0, &Every, nullptr) == 0;
  }

  void Stop() override {
    const itimerspec Off{};
    timerfd_settime(FFd, 0, &Off, nullptr);
  }

 private:
  void Expired() {
    std::uint64_t Count = 0;
    if (read(FFd, &Count, sizeof Count) != static_cast<ssize_t>(sizeof Count)) return;
    FOnExpired(Count);
  }

  int FFd;
  QSocketNotifier FNotifier;  // wakes the event loop when a period is over
  TOnExpired FOnExpired;
};

}  // namespace

std::unique_ptr<TPeriodCounter> TPeriodCounter::Make(TOnExpired OnExpired) {
  const int Fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (Fd < 0) return nullptr;
  return std::make_unique<TTimerFd>(Fd, std::move(OnExpired));
}

}  // namespace Platform
