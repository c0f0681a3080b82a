// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The real main window on an X server, timed from outside the event handlers: start-up, idle
// CPU use, the pace of runs against the timer's nominal pace, what reached the window during a
// run, and the peak memory of a run. One process is one sample of each; scripts/bench starts
// several under Xvfb and openbox and takes the medians (the Windows build runs there under Wine,
// from the folder of the Windows zip, with its Qt and plugins, where memory is not reported).
//
//   bench_window [--pace0-runs N] [--pace5-runs N]
//
// Prints one "key value..." line per measurement.
#include <QApplication>
#include <QBackingStore>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "Edit.h"
#include "ErrorReport.h"
#include "MainFormU.h"
#include "MyImageU.h"
#include "ProcessUsage.h"
#include "Timer.h"
#include "TrackBar.h"

namespace {

using Clock = std::chrono::steady_clock;

// The ticks of a run with the starting parameters: 3 rotations at 0.05 radians a tick.
constexpr int kTicks = 377;

double MsSince(Clock::time_point Start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
}

// Sees every event; an outermost delivery during which the canvas (or the length box) painted has
// flushed that paint to the window before it returns: Qt paints and flushes in one pass.
class TWatchingApp : public QApplication {
 public:
  using QApplication::QApplication;

  MainFormU::TFormMain* Form = nullptr;
  // Called after each outermost delivery that painted the canvas or the length box.
  std::function<void(bool Canvas, bool Length)> OnFlushed;

  bool notify(QObject* Receiver, QEvent* Event) override {
    if (Form != nullptr && Event->type() == QEvent::Paint) {
      if (Form->FImage != nullptr && Receiver == Form->FImage) FCanvasPainted = true;
      if (Receiver == Form->EditNagasa) FLengthPainted = true;
    }
    ++FDepth;
    const bool Result = QApplication::notify(Receiver, Event);
    if (--FDepth == 0 && (FCanvasPainted || FLengthPainted)) {
      const bool Canvas = FCanvasPainted, Length = FLengthPainted;
      FCanvasPainted = FLengthPainted = false;
      if (OnFlushed) OnFlushed(Canvas, Length);
    }
    return Result;
  }

 private:
  int FDepth = 0;
  bool FCanvasPainted = false;
  bool FLengthPainted = false;
};

void Wait(int Ms) {
  QEventLoop Loop;
  QTimer::singleShot(Ms, &Loop, &QEventLoop::quit);
  Loop.exec();
}

// Pixels of the canvas area in the window, as the X server has them, that differ from the bitmap:
// the window grabbed in device pixels, the canvas at its logical place times the ratio. At a
// fractional ratio that place may be a device pixel narrower than the bitmap, whose last column or
// row the neighbouring control covers.
long ScreenMismatches(MainFormU::TFormMain& Form) {
  const QImage& Bitmap = Form.FImage->Canvas().Bitmap();
  const qreal Ratio = Form.devicePixelRatioF();
  const QRect Logical(Form.FImage->mapTo(&Form, QPoint(0, 0)), Form.FImage->size());
  const QPoint At(qRound(Logical.left() * Ratio), qRound(Logical.top() * Ratio));
  const QPoint End(qRound((Logical.right() + 1) * Ratio), qRound((Logical.bottom() + 1) * Ratio));
  const int W = std::min(Bitmap.width(), End.x() - At.x());
  const int H = std::min(Bitmap.height(), End.y() - At.y());
  const QImage Shot = Form.screen()->grabWindow(Form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  if (!Shot.rect().contains(QRect(At.x(), At.y(), W, H))) return long(W) * H;
  long Bad = 0;
  for (int Y = 0; Y < H; ++Y) {
    const auto* A = reinterpret_cast<const std::uint32_t*>(Shot.constScanLine(At.y() + Y)) + At.x();
    const auto* B = reinterpret_cast<const std::uint32_t*>(Bitmap.constScanLine(Y));
    for (int X = 0; X < W; ++X) Bad += ((A[X] ^ B[X]) & 0xFFFFFFu) != 0;
  }
  return Bad;
}

struct TRunResult {
  bool Ended = false;
  double Ms = 0;
  // When the last tick began and how long it took (it draws the last frame and sums the length),
  // and the longest wait between two ticks: the timer's share of a run, told from the frames'.
  double LastTickMs = 0, LastTickTookMs = 0, LongestGapMs = 0;
  int CanvasFlushes = 0;
  long Mismatches = -1;
  // Resident memory at the end of the run: the peak since the run began and its parts now.
  Bench::TResidentKb Resident;
};

// One run with the starting parameters at the given speed, from the click handler to the flush
// that shows the length; at that moment the window must show the final frame.
TRunResult Run(TWatchingApp& App, MainFormU::TFormMain& Form, int Speed) {
  Form.TrackBarHayasa->SetPosition(Speed);
  Form.EditHankei->setText(QStringLiteral("1"));
  Form.EditCP->setText(QStringLiteral("2.5"));
  Form.EditKai->setText(QStringLiteral("3"));
  Wait(200);  // whatever the box changes repaint is out of the way

  TRunResult Result;
  QEventLoop Loop;
  Clock::time_point Start;
  App.OnFlushed = [&](bool Canvas, bool Length) {
    if (Result.Ended) return;
    if (Canvas) ++Result.CanvasFlushes;
    if (Length && Form.EditNagasa->text() != QStringLiteral("?") && !Form.Timer->Enabled()) {
      Result.Ms = MsSince(Start);
      Result.Ended = true;
      Result.Resident = Bench::ResidentKb();
      // Before any further event: what the X server shows now is what the user sees at the end.
      Result.Mismatches = ScreenMismatches(Form);
      Loop.quit();
    }
  };
  const int Nominal = kTicks << Speed;
  QTimer::singleShot(Nominal * 5 + 5000, &Loop, &QEventLoop::quit);
  double LastTickAt = 0;
  Form.Timer->SetOnTimer([&] {
    const double At = MsSince(Start);
    Result.LongestGapMs = std::max(Result.LongestGapMs, At - LastTickAt);
    LastTickAt = At;
    Form.TimerTimer();
    Result.LastTickMs = At;
    Result.LastTickTookMs = MsSince(Start) - At;
  });
  Bench::ResetPeakResident();
  Start = Clock::now();
  Platform::Guarded([&Form] { Form.ButtonDrawClick(); });
  Loop.exec();
  App.OnFlushed = nullptr;
  Form.Timer->SetOnTimer([&Form] { Form.TimerTimer(); });
  return Result;
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point MainStart = Clock::now();
  int Pace0Runs = 2, Pace5Runs = 1;
  for (int I = 1; I + 1 < argc; I += 2) {
    if (std::strcmp(argv[I], "--pace0-runs") == 0) Pace0Runs = std::atoi(argv[I + 1]);
    if (std::strcmp(argv[I], "--pace5-runs") == 0) Pace5Runs = std::atoi(argv[I + 1]);
  }

  TWatchingApp App(argc, argv);
  const double AppMs = MsSince(MainStart);
  MainFormU::TFormMain Form;
  const double FormMs = MsSince(MainStart);
  App.Form = &Form;

  // Start-up: the first pass that flushes the canvas to the window.
  double StartupMs = -1;
  {
    QEventLoop Loop;
    App.OnFlushed = [&](bool Canvas, bool) {
      if (Canvas && StartupMs < 0) {
        StartupMs = MsSince(MainStart);
        Loop.quit();
      }
    };
    QTimer::singleShot(10000, &Loop, &QEventLoop::quit);
    Form.show();
    Loop.exec();
    App.OnFlushed = nullptr;
  }
  if (StartupMs < 0 || Form.FImage == nullptr) {
    std::fprintf(stderr, "bench_window: the first frame never reached the window\n");
    return 1;
  }
  std::printf("startup_ms %.1f application_ms %.1f form_ms %.1f\n", StartupMs, AppMs, FormMs);
  std::printf("window %d %d canvas %d %d\n", Form.width(), Form.height(),
              Form.FImage->Canvas().Size().width(), Form.FImage->Canvas().Size().height());

  // Idle: the window open, nothing running.
  Wait(1000);
  const double CpuBefore = Bench::CpuMs();
  Wait(2000);
  std::printf("idle_cpu_ms %.2f\n", Bench::CpuMs() - CpuBefore);

  const auto Report = [&Form](const char* Name, int Speed, const TRunResult& R) {
    if (!R.Ended) {
      std::printf("%s unfinished\n", Name);
      return;
    }
    // "ran": the timer's share alone, from the click to the end of the last tick, which draws the
    // last frame and sets the length; the flush that shows them comes after it.
    std::printf(
        "%s %.4f ms %.1f flushes_per_s %.1f final_on_screen %d mismatches %ld last_tick_ms %.1f "
        "last_tick_took_ms %.1f longest_gap_ms %.1f ran %.4f\n",
        Name, R.Ms / double(kTicks << Speed), R.Ms, R.CanvasFlushes * 1000.0 / R.Ms,
        R.Mismatches == 0 ? 1 : 0, R.Mismatches, R.LastTickMs, R.LastTickTookMs, R.LongestGapMs,
        (R.LastTickMs + R.LastTickTookMs) / double(kTicks << Speed));
    // The backing store's size is logical; it holds ratio² pixels for each.
    const QSize Store = Form.backingStore() != nullptr ? Form.backingStore()->size() : QSize();
    const double Ratio = Form.devicePixelRatioF();
    std::printf(
        "%s_memory peak_kb %ld bitmap_kb %lld backing_store_kb %lld anon_kb %ld file_kb %ld shmem_kb %ld\n",
        Name, R.Resident.Peak, static_cast<long long>(Form.FImage->Canvas().Bitmap().sizeInBytes() / 1024),
        static_cast<long long>(Store.width() * Store.height() * 4 * Ratio * Ratio / 1024), R.Resident.Anon,
        R.Resident.File, R.Resident.Shmem);
  };

  for (int K = 0; K < Pace0Runs; ++K) Report("pace0", 0, Run(App, Form, 0));
  for (int K = 0; K < Pace5Runs; ++K) Report("pace5", 5, Run(App, Form, 5));
  std::fflush(stdout);
  return 0;
}
