/*
 * Runs a handler on each QTimer tick, inside Guarded; the enabled flag and the interval are kept
 * here, and Restart applies the interval to the QTimer.
 */
#include "Timer.h"

#include <algorithm>
#include <limits>

#include "ErrorReport.h"

namespace Platform {

TTimer::TTimer(QObject* Parent) : QObject(Parent) {
  FTimer.setTimerType(Qt::PreciseTimer);
  connect(&FTimer, &QTimer::timeout, this, [this] {
    if (FOnTimer) Guarded([this] { FOnTimer(); });
  });
}

void TTimer::SetEnabled(bool Enabled) {
  if (Enabled == FEnabled) return;
  FEnabled = Enabled;
  if (FEnabled)
    Restart();
  else
    FTimer.stop();
}

void TTimer::SetInterval(std::uint32_t Interval) {
  if (Interval == FInterval) return;
  FInterval = Interval;
  if (FEnabled) Restart();
}

void TTimer::Restart() {
  // A zero interval never ticks; Qt takes intervals up to INT_MAX ms.
  if (FInterval == 0) {
    FTimer.stop();
    return;
  }
  // Starting a running QTimer begins its period anew. An interval of 3000000000 is capped to
  // 2147483647, so the cast cannot turn negative.
  FTimer.start(static_cast<int>(std::min<std::uint32_t>(FInterval, std::numeric_limits<int>::max())));
}

}  // namespace Platform
