// Moving the view five ways, and the keyboard rules of the window, driven by real events.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <numbers>

#include "Button.h"
#include "FormFixture.h"
#include "ScrollBar.h"
#include "Timer.h"

using namespace MainFormU;
using NavigationTest = FormFixture;

namespace {
void SendMouse(QWidget* Target, QEvent::Type Type, Qt::MouseButton Button, Qt::MouseButtons Buttons,
               Qt::KeyboardModifiers Modifiers, QPoint At) {
  QMouseEvent Event(Type, QPointF(At), Target->mapToGlobal(QPointF(At)), Button, Buttons, Modifiers);
  QApplication::sendEvent(Target, &Event);
}

QPoint Origin(const TFormMain& Form) { return {Form.FImage->OriginX(), Form.FImage->OriginY()}; }
}  // namespace

TEST_F(NavigationTest, ZoomScalesAboutTheWorldOrigin) {
  Start();
  const QPoint Home(Form->FHomeX, Form->FHomeY);
  Form->TrackBarUnit->SetPosition(60);
  EXPECT_EQ(Form->FImage->Scale(), 60);
  EXPECT_EQ(Origin(*Form), Home) << "the origin pixel stays";
  EXPECT_EQ(Pixel(Home.x() + 60, Home.y() - 60), Platform::Colors::Blue) << "radius 1 is now 60 px";
  EXPECT_DOUBLE_EQ(Form->FXMin, -Home.x() / 60.0);
}

TEST_F(NavigationTest, ScrollBarsSetTheOriginAbsolutelyFromTheHomePixel) {
  Start();
  const QPoint Home(Form->FHomeX, Form->FHomeY);
  QTest::keyClick(Form->TrackBarUnit, Qt::Key_Up);  // a pan first, which the scroll bars discard
  Form->ScrollBarYoko->SetPosition(10);
  EXPECT_EQ(Origin(*Form), Home + QPoint(-50, 0));
  Form->ScrollBarTate->SetPosition(-4);
  EXPECT_EQ(Origin(*Form), Home + QPoint(-50, 20)) << "both positions are read";
  EXPECT_EQ(Form->FHomeWX, 50 / 30.0);
}

TEST_F(NavigationTest, CtrlDragMovesTheDrawingPixelForPixel) {
  Start();
  QWidget* Image = Form->FImage;
  const QPoint Start0 = Origin(*Form);
  SendMouse(Image, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier, {100, 100});
  SendMouse(Image, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier, {100, 110});
  EXPECT_EQ(Origin(*Form), Start0 + QPoint(0, 10));
  SendMouse(Image, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::NoModifier, {93, 120});
  EXPECT_EQ(Origin(*Form), Start0 + QPoint(-7, 20)) << "Ctrl is needed only to start";
  // Released outside the canvas, by another button than the left one: the drag ends all the same.
  SendMouse(Image, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, Qt::NoModifier, {-50, 5000});
  EXPECT_FALSE(Form->FDragging);
  SendMouse(Image, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::NoModifier, {10, 10});
  EXPECT_EQ(Origin(*Form), Start0 + QPoint(-7, 20));

  // Without Ctrl, a drag does nothing.
  SendMouse(Image, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, {100, 100});
  SendMouse(Image, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::NoModifier, {150, 150});
  EXPECT_EQ(Origin(*Form), Start0 + QPoint(-7, 20));
  SendMouse(Image, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, {150, 150});
  EXPECT_TRUE(Reports.isEmpty());
}

TEST_F(NavigationTest, AFailingDragStepEndsTheDragWithOneReport) {
  Start();
  QWidget* Image = Form->FImage;
  Form->EditKai->setText("abc");  // every view change now fails after moving the view
  SendMouse(Image, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier, {100, 100});
  SendMouse(Image, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier, {100, 110});
  ASSERT_EQ(Reports.size(), 1);
  EXPECT_EQ(Reports[0], QString::fromUtf8("'abc' は浮動小数点数ではありません"));
  EXPECT_FALSE(Form->FDragging) << "cancelling the capture ends the drag";
  EXPECT_EQ(Form->FLastY, 100) << "the last position is kept from before the failing step";
  SendMouse(Image, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::NoModifier, {100, 130});
  EXPECT_EQ(Reports.size(), 1) << "no further step, no further report";
}

TEST_F(NavigationTest, ArrowKeysPanByKTimesTheScale) {
  Start();
  const QPoint Start0 = Origin(*Form);
  struct {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    QPoint Moved;  // of the origin pixel, so of the drawing
  } const Steps[] = {
      {Qt::Key_Up, Qt::NoModifier, {0, 60}},     {Qt::Key_Up, Qt::NoModifier, {0, 120}},
      {Qt::Key_Up, Qt::ShiftModifier, {0, 720}}, {Qt::Key_Down, Qt::NoModifier, {0, 660}},
      {Qt::Key_Left, Qt::NoModifier, {60, 660}}, {Qt::Key_Right, Qt::ShiftModifier, {-540, 660}},
  };
  for (const auto& S : Steps) {
    QTest::keyClick(Form->TrackBarUnit, S.Key, S.Modifiers);
    EXPECT_EQ(Origin(*Form), Start0 + S.Moved);
  }
  EXPECT_EQ(Form->TrackBarUnit->Position(), 30) << "the slider itself does not move";
  EXPECT_EQ(QApplication::focusWidget(), Form->TrackBarUnit);
}

TEST_F(NavigationTest, AfterClickingDrawTheArrowsMoveTheFocus) {
  Start();
  QTest::mouseClick(Form->ButtonDraw, Qt::LeftButton);
  Form->Timer->SetEnabled(false);
  ASSERT_EQ(QApplication::focusWidget(), Form->ButtonDraw);
  const QPoint Before = Origin(*Form);
  QTest::keyClick(Form->ButtonDraw, Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), Form->TrackBarHayasa);
  EXPECT_EQ(Origin(*Form), Before);
  QTest::keyClick(Form->TrackBarHayasa, Qt::Key_Up);
  EXPECT_EQ(Origin(*Form), Before + QPoint(0, 60)) << "a slider has the focus again: the view pans";
  Form->ButtonDraw->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(Form->ButtonDraw, Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), Form->EditNagasa);
}

TEST_F(NavigationTest, EditBoxesGetCharactersButNotTheOtherKeys) {
  Start();
  Form->activateWindow();
  Form->EditHankei->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(Form->EditHankei, "123");
  QTest::keyClick(Form->EditHankei, Qt::Key_Backspace);
  EXPECT_EQ(Form->EditHankei->text(), "12");
  QTest::keyClick(Form->EditHankei, Qt::Key_Home);
  QTest::keyClick(Form->EditHankei, Qt::Key_Delete);
  EXPECT_EQ(Form->EditHankei->text(), "12") << "Home and Delete do not reach the box";
  const QPoint Before = Origin(*Form);
  QTest::keyClick(Form->EditHankei, Qt::Key_Left);
  EXPECT_EQ(Form->EditHankei->cursorPosition(), 2) << "the caret stays";
  EXPECT_EQ(Origin(*Form), Before + QPoint(60, 0)) << "the arrow pans instead";
  QTest::keyClick(Form->EditHankei, Qt::Key_A, Qt::ControlModifier);  // select-all does not reach it
  QTest::keyClick(Form->EditHankei, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(Form->EditHankei, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Form->EditHankei->text(), "12") << "nothing was selected, so nothing was copied";
  EXPECT_EQ(QApplication::focusWidget(), Form->EditHankei);
}

TEST_F(NavigationTest, EnterPressesDrawFromAnyControlButNotWithModifiers) {
  Start();
  Form->activateWindow();
  Form->EditKai->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(Form->EditKai, "1");
  Angle = 5;
  QTest::keyClick(Form->EditKai, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_FALSE(Form->Timer->Enabled()) << "Shift+Enter is an ordinary key";
  QTest::keyClick(Form->EditKai, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_FALSE(Form->Timer->Enabled());
  QTest::keyClick(Form->EditKai, Qt::Key_Return);
  EXPECT_TRUE(Form->Timer->Enabled());
  EXPECT_EQ(Angle, 0.0);
  EXPECT_EQ(TotalAngle, 2.0 * std::numbers::pi) << "the box was read";
  EXPECT_EQ(QApplication::focusWidget(), Form->EditKai) << "the box keeps the focus";
  Form->Timer->SetEnabled(false);

  Form->TrackBarUnit->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(Form->TrackBarUnit, Qt::Key_Enter);
  EXPECT_TRUE(Form->Timer->Enabled()) << "from a slider too";
  Form->Timer->SetEnabled(false);

  Form->ButtonClose->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(Form->ButtonClose, Qt::Key_Return);
  EXPECT_FALSE(Form->isVisible()) << "on the close button, Enter presses it";
  EXPECT_FALSE(Form->Timer->Enabled());
}

TEST_F(NavigationTest, ResizeKeepsTheWorldPointAtTheHomePixel) {
  Start();
  QTest::keyClick(Form->TrackBarUnit, Qt::Key_Up);
  QTest::keyClick(Form->TrackBarUnit, Qt::Key_Left);
  const double WX = Form->FHomeWX, WY = Form->FHomeWY;
  const QSize Before = Form->FImage->size();
  Form->setWindowState(Qt::WindowNoState);
  Form->resize(700, 420);
  QApplication::processEvents();
  ASSERT_NE(Form->FImage->size(), Before);
  EXPECT_EQ(Form->FHomeX, Form->FImage->width() / 8);
  EXPECT_EQ(Form->FHomeY, Form->FImage->height() / 8 * 5);
  EXPECT_DOUBLE_EQ(Form->FHomeWX, WX);
  EXPECT_DOUBLE_EQ(Form->FHomeWY, WY);
  EXPECT_EQ(Form->FImage->Canvas().Size(), Before) << "the bitmap keeps its first size";
  EXPECT_TRUE(Reports.isEmpty());
}
