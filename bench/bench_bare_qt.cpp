// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// A bare Qt window, maximised, with nothing in it, timed the way bench_window times the main
// window: from the start of main to its first paint flushed to the window, then its CPU time over
// 2 s with nothing to do. What Qt itself costs on this system, to set beside the program's figures.
// Then what a precise 1 ms QTimer gives, in ms per tick over 2 s: the pace of a run at the fastest
// speed cannot be better. Last, the idle time once more with a default QPushButton in the window,
// as Qt's style draws it: on Windows the Vista style makes it pulse, which the program's buttons do
// not. With BENCH_BARE_QT_LINE_EDIT set in the environment, the window holds one QLineEdit with
// "1" in it, in Qt's default font: the first text a window lays out costs Qt its first font
// look-ups, which on Windows (and most under Wine) are slow.
//
// Prints "startup_ms MS", "idle_cpu_ms MS", "timer_1ms_per_tick_ms MS" and
// "idle_cpu_default_button_ms MS".
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

#include "ProcessUsage.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point Start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
}

// Qt paints and flushes in one pass: once the outermost delivery that painted the window returns,
// the paint is on the window.
class TWatchingApp : public QApplication {
 public:
  using QApplication::QApplication;

  QWidget* Window = nullptr;
  bool Flushed = false;

  bool notify(QObject* Receiver, QEvent* Event) override {
    if (Window != nullptr && Receiver == Window && Event->type() == QEvent::Paint) FPainted = true;
    ++FDepth;
    const bool Result = QApplication::notify(Receiver, Event);
    if (--FDepth == 0 && FPainted) Flushed = true;
    return Result;
  }

 private:
  int FDepth = 0;
  bool FPainted = false;
};

void Wait(int Ms) {
  QEventLoop Loop;
  QTimer::singleShot(Ms, &Loop, &QEventLoop::quit);
  Loop.exec();
}

// CPU time over 2 s of nothing to do, after a second for what the last change set going.
double IdleCpuMs() {
  Wait(1000);
  const double Before = Bench::CpuMs();
  Wait(2000);
  return Bench::CpuMs() - Before;
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point MainStart = Clock::now();
  TWatchingApp App(argc, argv);
  QWidget Window;
  Window.setWindowTitle(QStringLiteral("bench_bare_qt"));
  App.Window = &Window;
  if (qEnvironmentVariableIsSet("BENCH_BARE_QT_LINE_EDIT")) {
    auto* Edit = new QLineEdit(QStringLiteral("1"), &Window);  // the window owns it
    Edit->move(20, 20);
  }
  Window.showMaximized();

  const Clock::time_point Deadline = MainStart + std::chrono::seconds(10);
  while (!App.Flushed && Clock::now() < Deadline) App.processEvents(QEventLoop::WaitForMoreEvents, 100);
  if (!App.Flushed) {
    std::fprintf(stderr, "bench_bare_qt: the window was never painted\n");
    return 1;
  }
  std::printf("startup_ms %.1f\n", MsSince(MainStart));
  std::printf("idle_cpu_ms %.2f\n", IdleCpuMs());

  {
    int Ticks = 0;
    QTimer Timer;
    Timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&Timer, &QTimer::timeout, [&Ticks] { ++Ticks; });
    const Clock::time_point Start = Clock::now();
    Timer.start(1);
    Wait(2000);
    Timer.stop();
    std::printf("timer_1ms_per_tick_ms %.4f\n", Ticks > 0 ? MsSince(Start) / Ticks : -1.0);
  }

  QPushButton Button(QStringLiteral("OK"), &Window);
  Button.setGeometry(20, 20, 96, 30);
  Button.setDefault(true);
  Button.show();
  std::printf("idle_cpu_default_button_ms %.2f\n", IdleCpuMs());
  std::fflush(stdout);
  return 0;
}
