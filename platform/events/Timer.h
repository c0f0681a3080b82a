// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// TTimer: the window's timer. Precise millisecond ticks; enabling an enabled timer changes nothing
// (its period runs on), and changing the interval of an enabled timer restarts its period.
//
// The ticks keep to the grid of whole periods from the start: one that comes late does not push
// the later ones back (the event loop waits in whole milliseconds and wakes a little late, which at
// a 1 ms period would otherwise stretch every period by a fraction). Ticks missed while the loop
// slept late or a long tick ran come right after, a few at the most, as the system's event loop
// allows (TCatchUp).
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

#include "CatchUp.h"

namespace Platform {

class TPeriodCounter;

class TTimer : public QObject {
  Q_OBJECT
 public:
  explicit TTimer(QObject* Parent);
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Enabled);
  std::uint32_t Interval() const { return FInterval; }
  void SetInterval(std::uint32_t Interval);
  void SetOnTimer(std::function<void()> OnTimer) { FOnTimer = std::move(OnTimer); }

  // Manual mode, for tests and fuzzing: the timer keeps its state (enabled, interval) but never
  // ticks by itself; Fire() is one period running out, which ticks only while it is enabled.
  void SetManual(bool Manual);
  void Fire();

 private:
  void Restart();
  void Stop();
  void Expired(std::uint64_t Count);
  void Tick();

  const TCatchUp FCatchUp;
  QTimer FTimer;                             // where no period counter could be had
  std::unique_ptr<TPeriodCounter> FCounter;  // the system's timer that counts whole periods
  std::uint64_t FOwed = 0;                   // periods over whose ticks have not run yet
  bool FCatchUpPosted = false;
  bool FEnabled = false;
  bool FManual = false;
  std::uint32_t FInterval = 1000;
  std::function<void()> FOnTimer;
};

}  // namespace Platform
