// The cost of one animation frame on large canvases, against filling the whole bitmap once, and
// the cost of the arc length. Run: build/…/bench/bench_frame
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <numbers>

#include "MainFormU.h"
#include "MyImageU.h"
#include "VatriMath.h"

namespace {

constexpr double ThirdPi = 1.0471975511965979;

// A canvas of the given size, with the origin at the home pixel and the scale of the start-up.
struct TCanvasFixture {
  QWidget Parent;
  MyImageU::TMyImage* Image = nullptr;
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;

  TCanvasFixture(int W, int H) {
    Parent.resize(W, H);
    Parent.show();
    QApplication::processEvents();
    Image = new MyImageU::TMyImage(&Parent);
    Image->SetOrigin(W / 8, H / 8 * 5);
    Image->SetScale(30);
    Image->ScreenToWorld(0, 0, XMin, YMax);
    Image->ScreenToWorld(W, H, XMax, YMin);
  }

  // What the animation draws at each tick: the axes, the rolled circle, its radius and arm, and
  // the traced path in 2000 wide segments.
  void Frame(double Theta) {
    using namespace MainFormU;
    Image->Clear();
    Image->SetPenWidth(1);
    Image->SetPenColor(Platform::Colors::Silver);
    Image->Axes(XMin, XMax, YMin, YMax, ThirdPi, 1);
    Image->SetPenColor(Platform::Colors::Blue);
    Image->Circle(Radius * Theta, Radius, Radius);
    double X, Y;
    RimPoint(Theta, X, Y);
    Image->Line(Radius * Theta, Radius, X, Y);
    Image->SetPenColor(Platform::Colors::Red);
    TracingPoint(Theta, X, Y);
    Image->Line(Radius * Theta, Radius, X, Y);
    Image->SetPenWidth(2);
    Image->PlotParametric(TracingPoint, 2000, 0, Theta);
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

void BM_ArcLength(benchmark::State& State) {
  SetStartingParameters();
  for (auto _ : State)
    benchmark::DoNotOptimize(VatriMath::Simpson(MainFormU::TrochoidSpeed, 100000, 0, 6 * std::numbers::pi));
}

BENCHMARK(BM_Frame)->Args({1703, 1020})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullFill)->Args({1703, 1020})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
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
