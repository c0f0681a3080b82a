// The run: "描画" starts it, each tick draws a frame and advances, the end shows the length.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Button.h"
#include "FormFixture.h"
#include "NumberText.h"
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

TEST_F(AnimationTest, TickCountsAndLengths) {
  Start();
  struct {
    const char* Case;
    const char *R, *D, *Rotations;
    int Ticks;
    const char* Length;
  } const Cases[] = {
      {"the starting parameters: 377 ticks, then the final frame", "1", "2.5", "3", 377, nullptr},
      {"one rotation of a cycloid: 8·R", "1", "1", "1", 126, "8.0000"},
      {"no rotation: the frame at 0, then the end", "1", "2.5", "0", 1, "0.0000"},
      {"a hundredth of a rotation ends on the second tick", "1", "2.5", "0.01", 2, nullptr},
      {"a negative rotation ends at once with a negative length", "1", "1", "-1", 1, "-8.0000"},
  };
  for (const auto& C : Cases) {
    SetBoxes(*Form, C.R, C.D, C.Rotations);
    Form->ButtonDrawClick();
    EXPECT_EQ(Form->EditNagasa->text(), "?") << C.Case;
    EXPECT_TRUE(Form->Timer->Enabled()) << C.Case;
    EXPECT_EQ(RunToEnd(*Form), C.Ticks) << C.Case;
    EXPECT_FALSE(Form->Timer->Enabled()) << C.Case;
    EXPECT_EQ(Angle, TotalAngle) << C.Case << ": the final frame is at exactly the end";
    EXPECT_EQ(Form->EditNagasa->text(), Platform::FormatFixed4(ArcLength)) << C.Case;
    if (C.Length != nullptr) {
      EXPECT_EQ(Form->EditNagasa->text().toStdString(), C.Length) << C.Case;
    }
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
  EXPECT_NE(Form->EditNagasa->text(), "?");
  EXPECT_EQ(Angle, TotalAngle);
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
  ASSERT_NE(Form->EditNagasa->text(), "?");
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
