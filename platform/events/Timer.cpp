// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "Timer.h"

#include <QMetaObject>
#include <algorithm>
#include <limits>

#include "ErrorReport.h"
#include "PeriodCounter.h"

namespace Platform {

TTimer::TTimer(QObject* Parent) : QObject(Parent), FCatchUp(SystemCatchUp()) {
  FTimer.setTimerType(Qt::PreciseTimer);
  connect(&FTimer, &QTimer::timeout, this, [this] { Tick(); });
  FCounter = TPeriodCounter::Make([this](std::uint64_t Count) { Expired(Count); });
}

TTimer::~TTimer() = default;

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
  FOwed = std::min(FOwed + 1, FCatchUp.Limit(FInterval));
  Tick();
}

void TTimer::Stop() {
  FTimer.stop();
  FOwed = 0;
  if (FCounter) FCounter->Stop();
}

void TTimer::Restart() {
  Stop();
  // A zero interval never ticks; Qt takes intervals up to INT_MAX ms.
  if (FInterval == 0 || FManual) return;
  if (FCounter && FCounter->Start(FInterval)) return;
  FTimer.start(static_cast<int>(std::min<std::uint32_t>(FInterval, std::numeric_limits<int>::max())));
}

// Count periods are over.
void TTimer::Expired(std::uint64_t Count) {
  if (!FEnabled || FInterval == 0) return;
  FOwed = std::min(FOwed + Count, FCatchUp.Limit(FInterval));
  Tick();
}

void TTimer::Tick() {
  if (FOwed > 0) --FOwed;
  if (FOnTimer) Guarded([this] { FOnTimer(); });
  if (FCatchUp.OnePass) {
    // A tick may disable the timer or change its interval (which restarts it and forgets what
    // was owed).
    while (FOwed > 0 && FEnabled) {
      --FOwed;
      if (FOnTimer) Guarded([this] { FOnTimer(); });
    }
    return;
  }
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
