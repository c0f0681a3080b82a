// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The run: "描画" starts it, each tick draws a frame and advances, the end shows the length.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Button.h"
#include "FormFixture.h"
#include "Timer.h"

using namespace MainFormU;
using AnimationTest = FormFixture;

namespace {

void SetBoxes(TFormMain& Form, const char* R, const char* D, const char* Rotations) {
  Form.EditHankei->setText(R);
  Form.EditCP->setText(D);
  Form.EditKai->setText(Rotations);
}
}  // namespace

// The lengths are those of an independent high-precision quadrature of the tracing point's speed.
TEST_F(AnimationTest, TickCountsAndLengths) {
  Start();
  struct {
    const char* Case;
    const char *R, *D, *Rotations;
    int Ticks;
    double Length;
    const char* Shown;
  } const Cases[] = {
      {"the starting parameters: 377 ticks, then the final frame", "1", "2.5", "3", 377, 49.0285001218167387,
       "49.0285"},
      {"one rotation of a cycloid: 8·R", "1", "1", "1", 126, 8, "8.0000"},
      {"no rotation: the frame at 0, then the end", "1", "2.5", "0", 1, 0, "0.0000"},
      {"a hundredth of a rotation ends on the second tick", "1", "2.5", "0.01", 2, 0.0943166236010358331,
       "0.0943"},
      {"a negative rotation ends at once with a negative length", "1", "1", "-1", 1, -8, "-8.0000"},
  };
  for (const auto& C : Cases) {
    SetBoxes(*Form, C.R, C.D, C.Rotations);
    Form->ButtonDrawClick();
    EXPECT_EQ(Form->EditNagasa->text(), "?") << C.Case;
    EXPECT_TRUE(Form->Timer->Enabled()) << C.Case;
    EXPECT_EQ(RunToEnd(*Form), C.Ticks) << C.Case;
    EXPECT_FALSE(Form->Timer->Enabled()) << C.Case;
    EXPECT_EQ(Angle, TotalAngle) << C.Case << ": the final frame is at exactly the end";
    EXPECT_NEAR(ArcLength, C.Length, 1e-9 * std::max(1.0, std::abs(C.Length))) << C.Case;
    EXPECT_EQ(Form->EditNagasa->text().toStdString(), C.Shown) << C.Case;
  }
  EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
}

// The end test is strict: a tick whose advanced angle equals the end angle does not end the run;
// the next tick draws that angle and ends it.
TEST_F(AnimationTest, AnAngleLandingExactlyOnTheEndTakesOneMoreTick) {
  Start();
  // Rotations whose end angle, rotations × 2 × π in doubles, is exactly 0.3: where six steps of
  // 0.05 from 0 come to, added in extended precision or in double alike.
  SetBoxes(*Form, "1", "2.5", "0.0477464829275686");
  Form->ButtonDrawClick();
  ASSERT_EQ(TotalAngle, 0.3);
  for (int Tick = 1; Tick <= 6; ++Tick) {
    Form->TimerTimer();
    ASSERT_TRUE(Form->Timer->Enabled()) << "ended by tick " << Tick << " at the angle " << Angle;
  }
  ASSERT_EQ(Angle, TotalAngle) << "the sixth step lands on the end";
  EXPECT_EQ(Form->EditNagasa->text(), "?");
  Form->TimerTimer();
  EXPECT_FALSE(Form->Timer->Enabled()) << "the seventh tick ends the run";
  EXPECT_EQ(Angle, TotalAngle);
  EXPECT_EQ(Form->EditNagasa->text(), "0.4574");
  EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
}

// Each tick adds 0.05 to the angle in extended precision: x87's 64-bit mantissa on x86, double
// elsewhere (arm64's long double is a 128-bit format, which the program does not use for the steps).
// The two round the sums of the third to fifth ticks to neighbouring doubles and agree again from
// the sixth on; arm64's 128-bit format would give x86's values there. The expected angles come from
// a separate program that adds the steps in both precisions.
TEST_F(AnimationTest, TheAngleAdvancesInExtendedPrecisionWhereLongDoubleIsX87s) {
#if defined(__x86_64__) || defined(__i386__)
  constexpr bool X87 = true;
#else
  constexpr bool X87 = false;
#endif
  Start();
  SetBoxes(*Form, "1", "2.5", "3");
  Form->ButtonDrawClick();
  struct {
    int Tick;
    double X87, Double;
  } const Cases[] = {
      {1, 0x1.999999999999ap-5, 0x1.999999999999ap-5},
      {2, 0x1.999999999999ap-4, 0x1.999999999999ap-4},
      {3, 0x1.3333333333333p-3, 0x1.3333333333334p-3},
      {4, 0x1.9999999999999p-3, 0x1.999999999999ap-3},
      {5, 0x1.fffffffffffffp-3, 0x1p-2},
      {6, 0x1.3333333333333p-2, 0x1.3333333333333p-2},
      {7, 0x1.6666666666666p-2, 0x1.6666666666666p-2},
      {8, 0x1.9999999999999p-2, 0x1.9999999999999p-2},
  };
  for (const auto& C : Cases) {
    Form->TimerTimer();
    EXPECT_EQ(Angle, X87 ? C.X87 : C.Double) << "tick " << C.Tick;
  }
  EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
}

TEST_F(AnimationTest, TheFrameShowsTheRolledCircleAndTheTracedPath) {
  Start();
  SetBoxes(*Form, "1", "2.5", "0.5");  // half a rotation: the run ends at θ = π
  Form->ButtonDrawClick();
  RunToEnd(*Form);
  const int HX = Form->FHomeX, HY = Form->FHomeY;
  const int CX = HX + static_cast<int>(std::lround(std::numbers::pi * 30));
  EXPECT_EQ(Pixel(CX + 30, HY - 30), Platform::Colors::Blue) << "the circle rolled to (πR, R)";
  EXPECT_EQ(Pixel(HX + 30, HY - 30), Platform::Colors::White) << "no longer at its start";
  // The arm from the centre up to the tracing point at (πR, R + d) covers the radius to the rim.
  for (int Y = HY - 30; Y > HY - 105; --Y) EXPECT_EQ(Pixel(CX, Y), Platform::Colors::Red) << "row " << Y;
  EXPECT_EQ(Pixel(HX, HY + 45), Platform::Colors::Red) << "the traced path starts at (0, R − d)";
}

// The blue radius runs from the rolled centre (R·θ, R) to the rim point. The red arm covers its
// start; with the tracing point inside the circle (d < R), the rest of it shows.
TEST_F(AnimationTest, TheFramesRadiusRunsFromTheRolledCentreToTheRim) {
  Start();
  SetBoxes(*Form, "1", "0.5", "0.5");  // the run ends at θ = π: the rim point straight above the centre
  Form->ButtonDrawClick();
  RunToEnd(*Form);
  ASSERT_EQ(Angle, std::numbers::pi);
  const int HX = Form->FHomeX, HY = Form->FHomeY;
  const int CX = HX + static_cast<int>(std::lround(std::numbers::pi * 30));
  EXPECT_EQ(Pixel(CX, HY - 40), Platform::Colors::Red) << "the arm up to (πR, R + d)";
  // Between the arm's end (and the traced path's, 1.5 units up) and the circle's top, 2 units up.
  for (int Y = HY - 48; Y > HY - 58; --Y) EXPECT_EQ(Pixel(CX, Y), Platform::Colors::Blue) << "row " << Y;
  EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
}

TEST_F(AnimationTest, WhileRunning) {
  Start();
  SetBoxes(*Form, "1", "2.5", "3");
  Form->ButtonDrawClick();
  for (int I = 0; I < 10; ++I) Form->TimerTimer();
  EXPECT_GT(Angle, 0.4);

  // The speed slider changes the running timer.
  Form->TrackBarHayasa->SetPosition(0);
  EXPECT_EQ(Form->Timer->Interval(), 1u);
  EXPECT_TRUE(Form->Timer->Enabled());
  Form->TrackBarHayasa->SetPosition(10);
  EXPECT_EQ(Form->Timer->Interval(), 1024u);

  // Leaving a box changes the parameters at once; an error there leaves the run going.
  Form->EditKai->setText("abc");
  Platform::Guarded([this] { Form->EditHankeiExit(); });
  ASSERT_EQ(Reports.size(), 1);
  EXPECT_TRUE(Form->Timer->Enabled());
  const double Before = Angle;
  Form->TimerTimer();
  EXPECT_GT(Angle, Before) << "the run goes on with the stored parameters";

  // A change of the view redraws at the current angle and shows "?".
  Form->EditKai->setText("3");
  Form->EditNagasa->setText("x");
  Form->TrackBarUnit->SetPosition(31);
  EXPECT_EQ(Form->EditNagasa->text(), "?");
  EXPECT_TRUE(Form->Timer->Enabled());

  // "描画" again starts from 0.
  Form->ButtonDrawClick();
  EXPECT_EQ(Angle, 0.0);
  EXPECT_TRUE(Form->Timer->Enabled());
}

TEST_F(AnimationTest, AFailingTickEndsTheRunWithOneReport) {
  Start();
  // At scale 30 the centre leaves the 32-bit pixel range once R·θ passes about 71.6 million.
  SetBoxes(*Form, "1e6", "1", "100");
  Form->ButtonDrawClick();
  const int Ticks = RunToEnd(*Form);
  EXPECT_LT(Ticks, 5000);
  EXPECT_GT(Angle, 70.0) << "earlier ticks drew";
  ASSERT_EQ(Reports.size(), 1);
  EXPECT_EQ(Reports[0], QString::fromUtf8("範囲チェックエラー"));
  EXPECT_FALSE(Form->Timer->Enabled()) << "the run ends at the failing tick";
  EXPECT_EQ(Form->EditNagasa->text(), "?");

  // The window is idle and a later run works.
  SetBoxes(*Form, "1", "1", "1");
  Form->ButtonDrawClick();
  RunToEnd(*Form);
  EXPECT_EQ(Form->EditNagasa->text(), "8.0000");
}

TEST_F(AnimationTest, TheTimerDrivesARunToItsEnd) {
  Start();
  SetBoxes(*Form, "1", "1", "0.1");
  Form->TrackBarHayasa->SetPosition(0);
  QTest::mouseClick(Form->ButtonDraw, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([this] { return !Form->Timer->Enabled(); }, 20000));
  EXPECT_EQ(Form->EditNagasa->text(), "0.1958") << "a tenth of a rotation of a cycloid: 4·(1 − cos(π/10))";
  EXPECT_EQ(Angle, TotalAngle);
}

// A run at a given speed takes at least its ticks times the interval (a lower bound, which no load
// can break): ticks as fast as the event loop goes would end it at once.
TEST_F(AnimationTest, ARunTakesAtLeastItsTicksTimesTheInterval) {
  Start();
  SetBoxes(*Form, "1", "1", "0.1");
  Form->ButtonDrawClick();
  const int Ticks = RunToEnd(*Form);  // the run's ticks, counted by hand
  Form->TrackBarHayasa->SetPosition(4);
  ASSERT_EQ(Form->Timer->Interval(), 16u);
  QElapsedTimer Clock;
  Clock.start();
  QTest::mouseClick(Form->ButtonDraw, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Form->Timer->Enabled(); }, 60000));
  EXPECT_GE(Clock.elapsed(), Ticks * 16) << Ticks << " ticks of 16 ms";
  EXPECT_EQ(Form->EditNagasa->text(), "0.1958");
}

// A new interval restarts a running timer at once: the new period counts from the change, not
// from the end of the old one.
TEST_F(AnimationTest, ANewSpeedRestartsTheRunningTimerAtOnce) {
  Start();
  SetBoxes(*Form, "1", "2.5", "3");
  Form->Timer->SetInterval(3600 * 1000);  // an hour: the run's first period is far from over
  Form->ButtonDrawClick();
  QApplication::processEvents();
  ASSERT_EQ(Angle, 0.0) << "no tick yet";
  Form->TrackBarHayasa->SetPosition(0);  // 1 ms
  EXPECT_EQ(Form->Timer->Interval(), 1u);
  EXPECT_TRUE(QTest::qWaitFor([] { return Angle > 0; }, 20000)) << "no tick after the change";
  Form->Timer->SetEnabled(false);
}

// The length and the final frame reach the screen together, however seldom the canvas repaints on
// its own: the length's repaint takes the canvas's last changes along.
TEST_F(AnimationTest, TheFinalFrameIsOnScreenWhenTheLengthAppears) {
  Start();
  SetBoxes(*Form, "1", "2.5", "0.2");
  Form->TrackBarHayasa->SetPosition(0);
  Form->FImage->SetRepaintInterval(3600 * 1000);  // an hour: no repaint of its own after the first
  QTest::mouseClick(Form->ButtonDraw, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Form->Timer->Enabled(); }, 20000));
  for (int K = 0; K < 4; ++K) QApplication::processEvents();
  ASSERT_EQ(Form->EditNagasa->text(), "2.3135");
  EXPECT_FALSE(Form->FImage->RepaintPending());

  const QImage Screen = Form->screen()->grabWindow(Form->winId()).toImage();
  const QPoint At = Form->FImage->mapTo(Form.get(), QPoint(0, 0));
  const QImage Frame = Bitmap();
  const int Width = std::min(Frame.width(), Form->FImage->width());
  const int Height = std::min(Frame.height(), Form->FImage->height());
  ASSERT_GE(Screen.width(), At.x() + Width);
  ASSERT_GE(Screen.height(), At.y() + Height);
  int Differing = 0;
  for (int Y = 0; Y < Height; ++Y)
    for (int X = 0; X < Width; ++X)
      Differing += (Screen.pixel(At.x() + X, At.y() + Y) & 0xFFFFFFu) != (Frame.pixel(X, Y) & 0xFFFFFFu);
  EXPECT_EQ(Differing, 0) << "pixels of the canvas on screen that are not the final frame";
}
