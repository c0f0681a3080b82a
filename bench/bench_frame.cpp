// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The cost of one animation frame on large canvases, against filling the whole bitmap once, and
// the cost of the arc length. Run: build/…/bench/bench_frame
//
// BM_FrameOverFill times both on the same bitmap in turn, so that a busy machine weighs on both
// alike; its counters are the frame and the fill in microseconds and their ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <numbers>

#include "MainFormU.h"
#include "MyImageU.h"
#include "VatriMath.h"

namespace {

// A canvas of W x H device pixels, with the origin at the home pixel and the scale of the start-up,
// plugged into a main window that is never shown: its own DrawFrame draws the frames. Run with
// QT_SCALE_FACTOR set, the canvas is that screen's: the same device pixels, and the zoom and pens
// multiplied by the ratio.
struct TCanvasFixture {
  QWidget Parent;
  MainFormU::TFormMain Form;
  MyImageU::TMyImage* Image = nullptr;

  TCanvasFixture(int W, int H) {
    const qreal Ratio = Parent.devicePixelRatioF();
    const int LogicalW = qRound(W / Ratio), LogicalH = qRound(H / Ratio);
    Parent.resize(LogicalW, LogicalH);
    Parent.show();
    QApplication::processEvents();
    Image = new MyImageU::TMyImage(&Parent);
    Image->SetOrigin(Image->ToPixels(LogicalW / 8), Image->ToPixels(LogicalH / 8 * 5));
    Image->SetScale(Image->ToPixels(30));
    Form.FImage = Image;
    const QSize Size = Image->Canvas().Size();
    Image->ScreenToWorld(0, 0, Form.FXMin, Form.FYMax);
    Image->ScreenToWorld(Size.width(), Size.height(), Form.FXMax, Form.FYMin);
  }

  // What the animation draws at each tick: the axes, the rolled circle, its radius and arm, and
  // the traced path in 2000 wide segments.
  void Frame(double Theta) {
    MainFormU::Angle = Theta;
    Form.DrawFrame();
  }
};

void SetStartingParameters() {
  MainFormU::Radius = 1;
  MainFormU::PointDist = 2.5;
}

void BM_Frame(benchmark::State& State) {
  SetStartingParameters();
  TCanvasFixture F(static_cast<int>(State.range(0)), static_cast<int>(State.range(1)));
  for (auto _ : State) F.Frame(6 * std::numbers::pi);
  benchmark::DoNotOptimize(F.Image->Canvas().Pixel(0, 0));
}

void BM_FullFill(benchmark::State& State) {
  TCanvasFixture F(static_cast<int>(State.range(0)), static_cast<int>(State.range(1)));
  // Alternating colours, so that every fill covers every pixel.
  bool Black = false;
  for (auto _ : State) {
    F.Image->FillColor(Black ? Platform::Colors::Black : Platform::Colors::White);
    Black = !Black;
  }
  benchmark::DoNotOptimize(F.Image->Canvas().Pixel(0, 0));
}

void BM_FrameOverFill(benchmark::State& State) {
  using Clock = std::chrono::steady_clock;
  const auto Us = [](Clock::duration D) { return std::chrono::duration<double, std::micro>(D).count(); };
  SetStartingParameters();
  TCanvasFixture F(static_cast<int>(State.range(0)), static_cast<int>(State.range(1)));
  constexpr double Theta = 6 * std::numbers::pi;
  double FrameUs = 0, FillUs = 0;
  for (auto _ : State) {
    // Black over the frame, then white over black: each fill covers every pixel.
    const Clock::time_point T0 = Clock::now();
    F.Image->FillColor(Platform::Colors::Black);
    F.Image->FillColor(Platform::Colors::White);
    const Clock::time_point T1 = Clock::now();
    // The first frame after a fill has nothing of an earlier frame to whiten; the second is the
    // one each tick of a run pays.
    F.Frame(Theta);
    const Clock::time_point T2 = Clock::now();
    F.Frame(Theta);
    const Clock::time_point T3 = Clock::now();
    FillUs += Us(T1 - T0) / 2;
    FrameUs += Us(T3 - T2);
    State.SetIterationTime(std::chrono::duration<double>(T3 - T2).count());
  }
  const double N = static_cast<double>(State.iterations());
  State.counters["frame_us"] = FrameUs / N;
  State.counters["fill_us"] = FillUs / N;
  State.counters["ratio"] = FrameUs / FillUs;
  benchmark::DoNotOptimize(F.Image->Canvas().Pixel(0, 0));
}

void BM_ArcLength(benchmark::State& State) {
  SetStartingParameters();
  for (auto _ : State)
    benchmark::DoNotOptimize(VatriMath::Simpson(MainFormU::TrochoidSpeed, 100000, 0, 6 * std::numbers::pi));
}

BENCHMARK(BM_Frame)->Args({1703, 1020})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullFill)->Args({1703, 1020})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOverFill)
    ->Args({1703, 1020})
    ->Args({3840, 2160})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArcLength)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
