// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Extreme inputs through the real window: each row types into the boxes, acts, and checks the
// message (at most one report), the model's state, and that a later ordinary run still works.
#include <gtest/gtest.h>

#include <QTest>
#include <cfloat>
#include <functional>
#include <numbers>

#include "Button.h"
#include "FormFixture.h"
#include "NumberText.h"
#include "ScrollBar.h"
#include "Timer.h"

using namespace MainFormU;
using ExtremeInputTest = FormFixture;

namespace {
const char* const Overflow = "浮動小数点数のオーバーフロー";
const char* const Invalid = "不正な浮動小数点数演算命令";
const char* const Range = "範囲チェックエラー";

// "描画" as the user presses it: the handler inside the guard.
void PressDraw(TFormMain& Form) {
  Platform::Guarded([&Form] { Form.ButtonDrawClick(); });
}
}  // namespace

TEST_F(ExtremeInputTest, TypedNumbers) {
  Start();
  struct TRow {
    const char* Case;
    QString R, D, Rotations;
    const char* Message;  // nullptr: no report
    std::function<void()> Check;
  };
  const TRow Rows[] = {
      {"rotations whose angle overflows keep the old angle", "1", "1", "1e308", Overflow,
       [] { EXPECT_EQ(TotalAngle, Sentinel); }},
      {"a number beyond the double range", "1", "1", "1e400", Overflow,
       [] { EXPECT_EQ(TotalAngle, Sentinel); }},
      {"a negative number whose angle overflows", "1", "1", "-1e308", Overflow,
       [] { EXPECT_EQ(TotalAngle, Sentinel); }},
      {"the largest double is stored; the arm's end beyond it overflows", "1", "1.7976931348623157e308", "1",
       Overflow, [] { EXPECT_EQ(PointDist, DBL_MAX); }},
      {"the smallest denormal is a number", "1", "1", "4.9e-324", nullptr,
       [] { EXPECT_EQ(TotalAngle, DBL_TRUE_MIN * 2.0 * std::numbers::pi); }},
      {"below the smallest denormal is zero", "1", "1", "1e-400", nullptr,
       [] { EXPECT_EQ(TotalAngle, 0.0); }},
      {"negative zero", "1", "1", "-0", nullptr,
       [] {
         EXPECT_EQ(TotalAngle, 0.0);
         EXPECT_TRUE(std::signbit(TotalAngle));
       }},
      {"a huge distance: the static picture's arm is beyond 64-bit pixels", "1", "1e300", "1", Invalid,
       [] { EXPECT_EQ(PointDist, 1e300); }},
      {"a huge radius overflows the circle's pixels", "1e12", "1", "1", Range,
       [] { EXPECT_EQ(Radius, 1e12); }},
      {"ten thousand digits", "1", QString(10000, u'9'), "1", Overflow,
       [] { EXPECT_EQ(PointDist, Sentinel); }},
      {"a full-width digit is not a number", "１", "1", "1", "'１' は浮動小数点数ではありません",
       [] { EXPECT_EQ(Radius, Sentinel); }},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Case);
    Reports.clear();
    Radius = PointDist = TotalAngle = Sentinel;
    Form->EditHankei->setText(Row.R);
    Form->EditCP->setText(Row.D);
    Form->EditKai->setText(Row.Rotations);
    PressDraw(*Form);
    if (Row.Message == nullptr) {
      EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
      EXPECT_TRUE(Form->Timer->Enabled());
      EXPECT_EQ(RunToEnd(*Form), 1) << "an angle this small ends the run at once";
      EXPECT_EQ(Form->EditNagasa->text(), "0.0000");
    } else {
      ASSERT_EQ(Reports.size(), 1);
      EXPECT_EQ(Reports[0], QString::fromUtf8(Row.Message));
      EXPECT_FALSE(Form->Timer->Enabled()) << "a failing start starts nothing";
    }
    Row.Check();
    Form->Timer->SetEnabled(false);
  }
  // A long text that is not a number: the whole text is in the message.
  Reports.clear();
  const QString Long(10000, u'x');
  Form->EditHankei->setText("1");
  Form->EditCP->setText("1");
  Form->EditKai->setText(Long);
  PressDraw(*Form);
  ASSERT_EQ(Reports.size(), 1);
  EXPECT_EQ(Reports[0], "'" + Long + QString::fromUtf8("' は浮動小数点数ではありません"));

  // Afterwards an ordinary run works.
  Reports.clear();
  Form->EditHankei->setText("1");
  Form->EditCP->setText("1");
  Form->EditKai->setText("1");
  PressDraw(*Form);
  RunToEnd(*Form);
  EXPECT_EQ(Form->EditNagasa->text(), "8.0000");
  EXPECT_TRUE(Reports.isEmpty());
}

TEST_F(ExtremeInputTest, PanningAtTheEdgeOfThePixelRange) {
  Start();
  Form->TrackBarUnit->SetPosition(63);
  // Put the origin about 1000 px short of the largest 32-bit pixel column.
  const double WX = -(2147483000.0 - Form->FHomeX) / 63;
  Platform::Guarded([&] { Form->MoveView(WX, 0); });
  ASSERT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
  const std::int32_t X0 = Form->FImage->OriginX();
  EXPECT_GT(X0, 2147482000);

  QTest::keyClick(Form->TrackBarUnit, Qt::Key_Left);  // 2 units × 63 = 126 px: still fits
  EXPECT_EQ(Form->FImage->OriginX(), X0 + 126);
  EXPECT_TRUE(Reports.isEmpty());
  QTest::keyClick(Form->TrackBarUnit, Qt::Key_Left, Qt::ShiftModifier);  // 1260 px: beyond
  ASSERT_EQ(Reports.size(), 1);
  EXPECT_EQ(Reports[0], QString::fromUtf8(Range));
  EXPECT_EQ(Form->FImage->OriginX(), X0 + 126) << "the origin is unchanged when its rounding fails";

  // A drag to the left moves the drawing right: past the limit it fails once and the drag ends.
  Reports.clear();
  QWidget* Image = Form->FImage;
  QMouseEvent Press(QEvent::MouseButtonPress, QPointF(500, 100), Image->mapToGlobal(QPointF(500, 100)),
                    Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
  QApplication::sendEvent(Image, &Press);
  QMouseEvent Move(QEvent::MouseMove, QPointF(1500, 100), Image->mapToGlobal(QPointF(1500, 100)),
                   Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
  QApplication::sendEvent(Image, &Move);
  EXPECT_EQ(Reports.size(), 1);
  EXPECT_FALSE(Form->FDragging);

  // The scroll bars set the origin from the home pixel again; the window works on.
  Reports.clear();
  Form->ScrollBarYoko->setValue(1);
  EXPECT_EQ(Form->FImage->OriginX(), Form->FHomeX - 5);
  EXPECT_TRUE(Reports.isEmpty());
}

TEST_F(ExtremeInputTest, ARunGoesOnWhileTheWindowIsResizedZoomedAndPanned) {
  Start();
  Form->EditHankei->setText("1");
  Form->EditCP->setText("1");
  Form->EditKai->setText("1");
  PressDraw(*Form);
  // The ticks come from here only, not from the real timer while events are processed.
  Form->Timer->SetOnTimer(nullptr);
  int Ticks = 0;
  for (; Form->Timer->Enabled() && Ticks < 1000; ++Ticks) {
    const double Before = Angle;
    switch (Ticks % 25) {
      case 3:
        Form->setWindowState(Qt::WindowNoState);
        Form->resize(500 + Ticks, 380 + Ticks / 2);
        QApplication::processEvents();
        break;
      case 9:
        Form->TrackBarUnit->SetPosition(1 + Ticks % 63);
        break;
      case 15:
        QTest::keyClick(Form->TrackBarUnit, Qt::Key_Down);
        break;
      case 21:
        Form->ScrollBarTate->setValue(Ticks % 50);
        break;
      default:
        break;
    }
    if (!Form->Timer->Enabled()) break;
    EXPECT_EQ(Angle, Before) << "a change of the view leaves the angle";
    Platform::Guarded([this] { Form->TimerTimer(); });
  }
  EXPECT_EQ(Ticks, 126);
  EXPECT_EQ(Angle, TotalAngle);
  EXPECT_EQ(Form->EditNagasa->text(), "8.0000");
  EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
}
