// TTimer: the window's timer. Precise millisecond ticks; enabling an enabled timer changes nothing
// (its period runs on), and changing the interval of an enabled timer restarts its period.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace Platform {

class TTimer : public QObject {
  Q_OBJECT
 public:
  explicit TTimer(QObject* Parent);

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Enabled);
  std::uint32_t Interval() const { return FInterval; }
  void SetInterval(std::uint32_t Interval);
  void SetOnTimer(std::function<void()> OnTimer) { FOnTimer = std::move(OnTimer); }

 private:
  void Restart();

  QTimer FTimer;
  bool FEnabled = false;
  std::uint32_t FInterval = 1000;
  std::function<void()> FOnTimer;
};

}  // namespace Platform
