// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The real main window in the browser, timed from inside the page's program: the pace of runs at
// the fastest and the default speed against the timer's nominal pace, and how often the canvas
// reached the page meanwhile. bench_window's counterpart for the web build; scripts/bench loads
// its page in Chromium and Firefox (bench/WebBench.py).
//
// In the browser no event loop can block: the browser's own loop runs everything, so the bench is a
// chain of timer callbacks and paint hooks, started by the first frame.
// The page's address says how many runs of each speed: index.html?pace0=N&pace5=N. Each result is
// a "key value..." line, pushed onto the page's trochoidBench array for the driver and printed on
// the console: the start in steps first, "done" last.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "Edit.h"
#include "ErrorReport.h"
#include "MainFormU.h"
#include "MyImageU.h"
#include "Timer.h"
#include "TrackBar.h"

namespace {

// The ticks of a run with the starting parameters: 3 rotations at 0.05 radians a tick.
constexpr int kTicks = 377;

// Milliseconds since the page's navigation began (performance.now()), the clock the page's own
// figures use too.
double Now() { return emscripten_get_now(); }

void Report(const std::string& Line) {
  emscripten::val Global = emscripten::val::global();
  if (Global["trochoidBench"].isUndefined()) Global.set("trochoidBench", emscripten::val::array());
  Global["trochoidBench"].call<void>("push", emscripten::val(Line));
  std::printf("%s\n", Line.c_str());
  std::fflush(stdout);
}

std::string Format(const char* Pattern, double A, double B = 0, double C = 0) {
  char Text[160];
  std::snprintf(Text, sizeof Text, Pattern, A, B, C);
  return Text;
}

// Sees every event. A paint of the canvas (or of the length box) reaches the page in an animation
// frame: Qt's compositor requests one when the paint is flushed, and puts the window's backing store
// into its HTML canvas there. A frame requested after that delivery runs after Qt's, so when it
// runs the page has the paint.
class TWatchingApp : public QApplication {
 public:
  using QApplication::QApplication;

  MainFormU::TFormMain* Form = nullptr;
  // Called in the animation frame after a delivery that painted the canvas or the length box.
  std::function<void(bool Canvas, bool Length)> OnShown;
  // When the last delivery that painted the length box ended: where the desktop's bench ends a run,
  // before the browser's next display frame.
  double LengthPaintedAt = 0;

  bool notify(QObject* Receiver, QEvent* Event) override {
    if (Form != nullptr && Event->type() == QEvent::Paint) {
      if (Form->FImage != nullptr && Receiver == Form->FImage) FCanvasPainted = true;
      if (Receiver == Form->EditNagasa) FLengthPainted = true;
    }
    ++FDepth;
    const bool Result = QApplication::notify(Receiver, Event);
    if (--FDepth == 0 && (FCanvasPainted || FLengthPainted)) {
      if (FLengthPainted) LengthPaintedAt = Now();
      FCanvasFlushed |= FCanvasPainted;
      FLengthFlushed |= FLengthPainted;
      FCanvasPainted = FLengthPainted = false;
      if (!FFrameRequested) {
        FFrameRequested = true;
        emscripten_request_animation_frame(&TWatchingApp::Frame, this);
      }
    }
    return Result;
  }

 private:
  static EM_BOOL Frame(double, void* Self) {
    auto& App = *static_cast<TWatchingApp*>(Self);
    const bool Canvas = App.FCanvasFlushed, Length = App.FLengthFlushed;
    App.FFrameRequested = App.FCanvasFlushed = App.FLengthFlushed = false;
    if (App.OnShown) App.OnShown(Canvas, Length);
    return EM_FALSE;
  }

  int FDepth = 0;
  bool FCanvasPainted = false;
  bool FLengthPainted = false;
  bool FCanvasFlushed = false;
  bool FLengthFlushed = false;
  bool FFrameRequested = false;
};

// The runs, one after the other: Pace0Runs at speed 0, then Pace5Runs at speed 5.
class TBench {
 public:
  TBench(TWatchingApp& App, MainFormU::TFormMain& Form, int Pace0Runs, int Pace5Runs)
      : FApp(App), FForm(Form), FPace0Runs(Pace0Runs), FPace5Runs(Pace5Runs) {}

  // After the first frame and a second for what the start set going. STARTUP holds the moments
  // of the start so far, to which the first frame's is added.
  void Start(std::string Startup) {
    // Each tick passes through the bench, to tell the timer's share of a run from the frames'.
    FForm.Timer->SetOnTimer([this] {
      const double At = Now();
      FLongestGapMs = std::max(FLongestGapMs, At - FLastTickAt);
      FLastTickAt = At;
      FForm.TimerTimer();
      FLastTickTookMs = Now() - At;
    });
    FApp.OnShown = [this, Startup](bool Canvas, bool) {
      if (!Canvas || FStarted) return;
      FStarted = true;
      Report(Startup + Format(" first_frame_ms %.1f", Now()));
      QTimer::singleShot(1000, [this] { Next(); });
    };
  }

 private:
  void Next() {
    if (FDone == FPace0Runs + FPace5Runs) {
      Report("done");
      return;
    }
    FSpeed = FDone < FPace0Runs ? 0 : 5;
    FForm.TrackBarHayasa->SetPosition(FSpeed);
    FForm.EditHankei->setText(QStringLiteral("1"));
    FForm.EditCP->setText(QStringLiteral("2.5"));
    FForm.EditKai->setText(QStringLiteral("3"));
    // Whatever the box changes repaint is out of the way.
    QTimer::singleShot(200, [this] { Begin(); });
  }

  // One run with the starting parameters, from the click handler to the frame that shows the length.
  void Begin() {
    const int Run = ++FRun;
    const double Nominal = double(kTicks << FSpeed);
    int Repaints = 0;
    FApp.OnShown = [this, Run, Nominal, Repaints](bool Canvas, bool Length) mutable {
      if (Run != FRun) return;
      if (Canvas) ++Repaints;
      if (Length && FForm.EditNagasa->text() != QStringLiteral("?") && !FForm.Timer->Enabled()) {
        const double Ms = Now() - FStartMs;
        const double PaintedMs = FApp.LengthPaintedAt - FStartMs;
        Report((FSpeed == 0 ? "pace0" : "pace5") +
               Format(" %.4f ms %.1f repaints_per_s %.1f", Ms / Nominal, Ms, Repaints * 1000.0 / Ms) +
               Format(" ran %.4f painted %.4f painted_ms %.1f", (FLastTickAt + FLastTickTookMs - FStartMs) / Nominal,
                      PaintedMs / Nominal, PaintedMs) +
               Format(" last_tick_ms %.1f last_tick_took_ms %.1f longest_gap_ms %.1f", FLastTickAt - FStartMs,
                      FLastTickTookMs, FLongestGapMs));
        Finish(Run);
      }
    };
    QTimer::singleShot(int(Nominal) * 5 + 5000, [this, Run] {
      if (Run != FRun) return;
      Report(FSpeed == 0 ? "pace0 unfinished" : "pace5 unfinished");
      Finish(Run);
    });
    FStartMs = FLastTickAt = Now();
    FLastTickTookMs = FLongestGapMs = 0;
    Platform::Guarded([this] { FForm.ButtonDrawClick(); });
  }

  void Finish(int Run) {
    if (Run != FRun) return;
    ++FRun;  // later frames and the time-out belong to no run
    FApp.OnShown = nullptr;
    ++FDone;
    QTimer::singleShot(0, [this] { Next(); });
  }

  TWatchingApp& FApp;
  MainFormU::TFormMain& FForm;
  const int FPace0Runs, FPace5Runs;
  bool FStarted = false;
  int FDone = 0;
  int FRun = 0;
  int FSpeed = 0;
  double FStartMs = 0;
  // The run's ticks: when the last began and how long it took (it draws the last frame and sums
  // the length), and the longest time from the click or a tick to the next tick (the event loop's
  // longest stall).
  double FLastTickAt = 0, FLastTickTookMs = 0, FLongestGapMs = 0;
};

int RunsAsked(const QUrlQuery& Query, const char* Name) {
  bool Ok = false;
  const int Runs = Query.queryItemValue(QString::fromLatin1(Name)).toInt(&Ok);
  return Ok && Runs >= 0 ? Runs : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const double MainMs = Now();
  const std::string Search = emscripten::val::global("location")["search"].as<std::string>();
  const QUrlQuery Query(QString::fromStdString(Search).mid(1));

  // Qt's exec() hands control to the browser and never returns, keeping main's frame: what the
  // page runs on lives there, as in the program's main.
  TWatchingApp App(argc, argv);
  const double AppMs = Now();
  MainFormU::TFormMain Form;
  const double FormMs = Now();
  App.Form = &Form;
  TBench Bench(App, Form, RunsAsked(Query, "pace0"), RunsAsked(Query, "pace5"));
  Form.show();
  // The start in steps, in ms since the navigation began: the program's code running, Qt's
  // application made, the window made and shown; the first frame follows.
  Bench.Start(Format("startup main_ms %.1f application_ms %.1f form_ms %.1f", MainMs, AppMs, FormMs) +
              Format(" shown_ms %.1f", Now()));
  return App.exec();
}
