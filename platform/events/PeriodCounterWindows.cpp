// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Windows: a periodic high-resolution waitable timer (Windows 10 1803 and later), which wakes the
// event loop through a QWinEventNotifier. A waitable timer is signalled, not counted: periods that
// end before the event loop has taken the signal become one signal. So the periods over are counted
// on the performance counter from the start (QElapsedTimer reads it on Windows), and a signal only
// says when to look. The timer keeps to its grid by itself, without the re-arming of a single-shot
// timer after each tick, and it does not depend on the process's timer resolution, which Windows
// may lower for a window it does not show.
//
// A Windows without high-resolution timers runs a plain waitable timer on its 15.6 ms clock tick;
// there the monotonic clock's counter (PeriodCounterClock.cpp) does it, on the 1 ms multimedia
// timer behind a precise QTimer. TROCHOID_PERIOD_COUNTER=clock in the environment asks for that one
// anyway, to compare the two (scripts/bench --target windows), or should the waitable timer ever
// misbehave on a system.
#include <windows.h>

#include <QElapsedTimer>
#include <QObject>
#include <QWinEventNotifier>
#include <QtGlobal>
#include <cstdint>
#include <limits>
#include <utility>

#include "PeriodCounterClock.h"

namespace Platform {

namespace {

// CreateWaitableTimerExW's flag, not in MinGW's headers; a Windows without it refuses the call.
constexpr DWORD CreateWaitableTimerHighResolution = 0x00000002;

class TWaitableTimer : public TPeriodCounter {
 public:
  TWaitableTimer(HANDLE Timer, TOnExpired OnExpired) : FTimer(Timer), FOnExpired(std::move(OnExpired)) {
    FNotifier.setHandle(FTimer);  // which leaves it disabled until a start
    QObject::connect(&FNotifier, &QWinEventNotifier::activated, [this] { Expired(); });
  }
  ~TWaitableTimer() override {
    FNotifier.setEnabled(false);  // before the handle it waits on goes
    CloseHandle(FTimer);
  }

  bool Start(std::uint32_t Interval) override {
    // The period is a LONG of milliseconds.
    if (Interval > static_cast<std::uint32_t>(std::numeric_limits<LONG>::max())) return false;
    FPeriodNs = std::int64_t{Interval} * 1000000;
    FCounted = 0;
    FSinceStart.start();
    LARGE_INTEGER Due;
    Due.QuadPart = -std::int64_t{Interval} * 10000;  // negative: relative, in 100 ns units
    if (!SetWaitableTimer(FTimer, &Due, static_cast<LONG>(Interval), nullptr, nullptr, FALSE)) return false;
    FNotifier.setEnabled(true);
    return true;
  }

  void Stop() override {
    CancelWaitableTimer(FTimer);
    FNotifier.setEnabled(false);
  }

 private:
  void Expired() {
    const auto Over = static_cast<std::uint64_t>(FSinceStart.nsecsElapsed() / FPeriodNs);
    // A signal from before a restart finds no period over, and so may one that the timer's clock
    // gives a hair before the performance counter's period ends: its period comes with the next.
    if (Over <= FCounted) return;
    const std::uint64_t Count = Over - FCounted;
    FCounted = Over;
    FOnExpired(Count);
  }

  HANDLE FTimer;
  QWinEventNotifier FNotifier;  // wakes the event loop when the timer is signalled
  TOnExpired FOnExpired;
  QElapsedTimer FSinceStart;
  std::int64_t FPeriodNs = 1;
  std::uint64_t FCounted = 0;  // periods over that OnExpired has been told of
};

}  // namespace

std::unique_ptr<TPeriodCounter> TPeriodCounter::Make(TOnExpired OnExpired) {
  if (qEnvironmentVariable("TROCHOID_PERIOD_COUNTER") != QLatin1String("clock")) {
    if (const HANDLE Timer = CreateWaitableTimerExW(nullptr, nullptr, CreateWaitableTimerHighResolution,
                                                    TIMER_MODIFY_STATE | SYNCHRONIZE))
      return std::make_unique<TWaitableTimer>(Timer, std::move(OnExpired));
  }
  return MakeClockPeriodCounter(std::move(OnExpired));
}

}  // namespace Platform
