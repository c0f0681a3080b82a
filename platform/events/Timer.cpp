// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "Timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QMetaObject>
#include <QSocketNotifier>
#include <algorithm>
#include <ctime>
#include <limits>

#include "ErrorReport.h"

namespace Platform {

namespace {
// Ticks missed beyond this many are dropped: a run whose ticks take longer than the period slows
// down instead of queueing ever more of them.
constexpr std::uint64_t kMaxOwed = 3;
}  // namespace

TTimer::TTimer(QObject* Parent) : QObject(Parent) {
  FTimer.setTimerType(Qt::PreciseTimer);
  connect(&FTimer, &QTimer::timeout, this, [this] { Tick(); });
  FTimerFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (FTimerFd >= 0) {
    FNotifier = new QSocketNotifier(FTimerFd, QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] { Expired(); });
  }
}

TTimer::~TTimer() {
  delete FNotifier;
  if (FTimerFd >= 0) close(FTimerFd);
}

void TTimer::SetEnabled(bool Enabled) {
  if (Enabled == FEnabled) return;
  FEnabled = Enabled;
  if (FEnabled)
    Restart();
  else
    Stop();
}

void TTimer::SetInterval(std::uint32_t Interval) {
  if (Interval == FInterval) return;
  FInterval = Interval;
  if (FEnabled) Restart();
}

void TTimer::SetManual(bool Manual) {
  if (Manual == FManual) return;
  FManual = Manual;
  if (FEnabled) Restart();
}

void TTimer::Fire() {
  if (!FEnabled || FInterval == 0) return;
  FOwed = std::min(FOwed + 1, kMaxOwed);
  Tick();
}

void TTimer::Stop() {
  FTimer.stop();
  FOwed = 0;
  if (FTimerFd >= 0) {
    const itimerspec Off{};
    timerfd_settime(FTimerFd, 0, &Off, nullptr);
  }
}

void TTimer::Restart() {
  Stop();
  // A zero interval never ticks; Qt takes intervals up to INT_MAX ms.
  if (FInterval == 0 || FManual) return;
  if (FTimerFd >= 0) {
    const timespec Period{static_cast<time_t>(FInterval / 1000),
                          static_cast<long>(FInterval % 1000) * 1000000L};
    const itimerspec Every{Period, Period};
    if (timerfd_settime(FTimerFd, 0, &Every, nullptr) == 0) return;
  }
  FTimer.start(static_cast<int>(std::min<std::uint32_t>(FInterval, std::numeric_limits<int>::max())));
}

// One or more periods are over.
void TTimer::Expired() {
  std::uint64_t Count = 0;
  if (read(FTimerFd, &Count, sizeof Count) != static_cast<ssize_t>(sizeof Count)) return;
  if (!FEnabled) return;
  FOwed = std::min(FOwed + Count, kMaxOwed);
  Tick();
}

void TTimer::Tick() {
  if (FOwed > 0) --FOwed;
  if (FOnTimer) Guarded([this] { FOnTimer(); });
  // The ticks still owed run one per pass of the event loop, so that painting and input go on.
  if (FOwed > 0 && FEnabled && !FCatchUpPosted) {
    FCatchUpPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          FCatchUpPosted = false;
          if (FOwed > 0 && FEnabled) Tick();
        },
        Qt::QueuedConnection);
  }
}

}  // namespace Platform
