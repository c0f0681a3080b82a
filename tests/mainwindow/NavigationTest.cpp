// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Moving the view five ways, and the keyboard rules of the window, driven by real events.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTest>
#include <memory>
#include <numbers>

#include "Button.h"
#include "FormFixture.h"
#include "Panel.h"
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

// Only Ctrl starts a drag of the picture, whatever else is held and whichever button is pressed; a
// press with Shift, Alt or nothing held leaves the picture where it is through the moves after it.
TEST_F(NavigationTest, OnlyCtrlStartsADrag) {
  struct {
    const char* Fault;  // what a failure means
    Qt::KeyboardModifiers Held;
    Qt::MouseButton Button;
    bool Drags;
  } const Rows[] = {
      {"nothing held dragged", Qt::NoModifier, Qt::LeftButton, false},
      {"Shift dragged", Qt::ShiftModifier, Qt::LeftButton, false},
      {"Alt dragged", Qt::AltModifier, Qt::LeftButton, false},
      {"Shift+Alt dragged", Qt::ShiftModifier | Qt::AltModifier, Qt::LeftButton, false},
      {"Shift with the right button dragged", Qt::ShiftModifier, Qt::RightButton, false},
      {"Ctrl did not drag", Qt::ControlModifier, Qt::LeftButton, true},
      {"Ctrl with the right button did not drag", Qt::ControlModifier, Qt::RightButton, true},
      {"Ctrl+Shift did not drag", Qt::ControlModifier | Qt::ShiftModifier, Qt::LeftButton, true},
      {"Ctrl+Alt did not drag", Qt::ControlModifier | Qt::AltModifier, Qt::LeftButton, true},
  };
  Start();
  QWidget* Image = Form->FImage;
  for (const auto& Row : Rows) {
    const QPoint Before = Origin(*Form);
    SendMouse(Image, QEvent::MouseButtonPress, Row.Button, Row.Button, Row.Held, {100, 100});
    SendMouse(Image, QEvent::MouseMove, Qt::NoButton, Row.Button, Row.Held, {110, 120});
    SendMouse(Image, QEvent::MouseMove, Qt::NoButton, Row.Button, Qt::NoModifier, {130, 90});
    EXPECT_EQ(Origin(*Form), Row.Drags ? Before + QPoint(30, -10) : Before) << Row.Fault;
    SendMouse(Image, QEvent::MouseButtonRelease, Row.Button, Qt::NoButton, Qt::NoModifier, {130, 90});
    EXPECT_FALSE(Form->FDragging) << Row.Fault << ": the release did not end it";
  }
  EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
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

// Each window ends its own drag at a report: another window, made and gone before, takes nothing of
// this one's with it.
TEST_F(NavigationTest, AReportEndsTheDragAfterAnotherWindowHasGone) {
  Start();
  std::make_unique<TFormMain>().reset();
  QWidget* Image = Form->FImage;
  Form->EditKai->setText("abc");
  SendMouse(Image, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier, {100, 100});
  ASSERT_TRUE(Form->FDragging);
  SendMouse(Image, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier, {100, 110});
  ASSERT_EQ(Reports.size(), 1);
  EXPECT_FALSE(Form->FDragging) << "the report left the drag going";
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

// A button or a panel does not take the arrow keys: they move the focus among the controls that
// share its parent, panels included, and the view stays until a control that takes them has the
// focus again.
TEST_F(NavigationTest, AfterClickingDrawTheArrowsMoveTheFocusAmongTheRightPanelsStrips) {
  Start();
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  QTest::mouseClick(Form->ButtonDraw, Qt::LeftButton);
  Form->Timer->SetEnabled(false);
  ASSERT_EQ(QApplication::focusWidget(), Form->ButtonDraw);
  const QPoint Before = Origin(*Form);
  struct TStep {
    Qt::Key Key;
    QWidget* Focus;  // after the key
  };
  const TStep Steps[] = {
      {Qt::Key_Right, Form->Panel1},      {Qt::Key_Down, Form->PanelClose},
      {Qt::Key_Right, Form->PanelHankei}, {Qt::Key_Right, Form->PanelCP},
      {Qt::Key_Down, Form->PanelKai},     {Qt::Key_Right, Form->PanelNagasa},
      {Qt::Key_Right, Form->ButtonDraw},  {Qt::Key_Left, Form->PanelNagasa},
      {Qt::Key_Up, Form->PanelKai},       {Qt::Key_Left, Form->PanelCP},
      {Qt::Key_Up, Form->PanelHankei},    {Qt::Key_Left, Form->PanelClose},
  };
  for (const TStep& S : Steps) {
    QWidget* From = QApplication::focusWidget();
    QTest::keyClick(From, S.Key);
    EXPECT_EQ(QApplication::focusWidget(), S.Focus)
        << "key " << S.Key << " from " << From->objectName().toStdString() << " to "
        << S.Focus->objectName().toStdString();
  }
  EXPECT_EQ(Origin(*Form), Before) << "the view does not move while a button or a panel has the focus";
  EXPECT_TRUE(Reports.isEmpty());

  // Enter on a panel presses "描画".
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(Form->Timer->Enabled());
  Form->Timer->SetEnabled(false);

  // Tab reaches a control that takes the arrows again: they pan. The panel is not a Tab stop, so
  // the walk is bounded by more steps than the window has Tab stops.
  constexpr int MoreThanTabStops = 20;
  for (int Step = 0;
       Step < MoreThanTabStops && qobject_cast<QAbstractSlider*>(QApplication::focusWidget()) == nullptr;
       ++Step)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_NE(qobject_cast<QAbstractSlider*>(QApplication::focusWidget()), nullptr)
      << "Tab never reached a slider";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(Origin(*Form), Before + QPoint(0, 60)) << "a slider has the focus again: the view pans";
}

TEST_F(NavigationTest, EditBoxesGetCharactersButNotTheOtherKeys) {
  Start();
  Form->activateWindow();
  Platform::TEdit* Box = Form->EditHankei;
  Box->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(Box, "123");
  QTest::keyClick(Box, Qt::Key_Backspace);
  EXPECT_EQ(Box->text(), "12");
  QTest::keyClick(Box, Qt::Key_Home);
  EXPECT_EQ(Box->cursorPosition(), 2) << "Home does not reach the box";
  // In front of the first character, where Delete would take one away.
  Box->setCursorPosition(0);
  QTest::keyClick(Box, Qt::Key_Delete);
  EXPECT_EQ(Box->text(), "12") << "Delete does not reach the box";
  Box->setCursorPosition(2);
  const QPoint Before = Origin(*Form);
  QTest::keyClick(Box, Qt::Key_Left);
  EXPECT_EQ(Box->cursorPosition(), 2) << "the caret stays";
  EXPECT_EQ(Origin(*Form), Before + QPoint(60, 0)) << "the arrow pans instead";
  QTest::keyClick(Box, Qt::Key_A, Qt::ControlModifier);
  EXPECT_FALSE(Box->hasSelectedText()) << "select-all does not reach the box";
  QTest::keyClicks(Box, "3");
  EXPECT_EQ(Box->text(), "123") << "a character typed after Ctrl+A is added, it replaces nothing";
  // Alt with a character key is a key-down like any other, not typing.
  for (const char Key : {'4', 'a', '.'}) {
    QTest::keyClick(Box, Key, Qt::AltModifier);
    EXPECT_EQ(Box->text(), "123") << "Alt+" << Key;
  }
  EXPECT_EQ(QApplication::focusWidget(), Box);
}

TEST_F(NavigationTest, EnterPressesDrawFromAnyControlButNotWithModifiers) {
  Start();
  Form->activateWindow();
  Form->EditKai->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(Form->EditKai, "1");
  Angle = 5;
  for (const Qt::KeyboardModifier Modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
    QTest::keyClick(Form->EditKai, Qt::Key_Return, Modifier);
    EXPECT_FALSE(Form->Timer->Enabled()) << "Enter with modifier " << Modifier << " is an ordinary key";
  }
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

TEST_F(NavigationTest, AContextMenuNeitherEntersNorLeavesABox) {
  Start();
  Form->activateWindow();
  Platform::TEdit* Box = Form->EditHankei;
  Box->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(Box, "2");
  Radius = Sentinel;
  Form->EditNagasa->setText("x");

  // The box's own context menu takes the focus while it is open (a popup focus change).
  const QPoint At = Box->rect().center();
  QContextMenuEvent Event(QContextMenuEvent::Mouse, At, Box->mapToGlobal(At));
  QApplication::sendEvent(Box, &Event);
  QWidget* Menu = QApplication::activePopupWidget();
  ASSERT_NE(Menu, nullptr) << "no context menu opened";
  EXPECT_EQ(Radius, Sentinel) << "the box was left when the menu opened";
  Menu->close();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

  EXPECT_EQ(Form->focusWidget(), Box) << "the window's focus went back to the box";
  EXPECT_EQ(Box->text(), "2") << "not entered again, which would empty the box";
  EXPECT_EQ(Radius, Sentinel) << "not left, which would read the boxes";
  EXPECT_EQ(Form->EditNagasa->text(), "x");
  EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
}

// A page step at the end of a slider cannot move it, but it is the user's scroll notification all
// the same: the change event runs (the zoom slider's redraws the view, which shows "?" as the
// length; the speed slider's sets the interval). Qt steps a slider this way for a click on its
// track and for the page keys.
TEST_F(NavigationTest, APageStepAtTheEndOfASliderStillFiresItsChangeEvent) {
  Start();
  struct {
    const char* Name;
    Platform::TTrackBar* Bar;
    int End;
    QAbstractSlider::SliderAction Step;
    const char* Length;      // shown afterwards, "x" before
    std::uint32_t Interval;  // of the timer afterwards, 7 ms before
  } const Cases[] = {
      {"zoom slider at its bottom end, a step down", Form->TrackBarUnit, 63,
       QAbstractSlider::SliderPageStepAdd, "?", 7},
      {"zoom slider at its top end, a step up", Form->TrackBarUnit, 1, QAbstractSlider::SliderPageStepSub,
       "?", 7},
      {"speed slider at its slow end, a step right", Form->TrackBarHayasa, 10,
       QAbstractSlider::SliderPageStepAdd, "x", 1024},
      {"speed slider at its fast end, a step left", Form->TrackBarHayasa, 0,
       QAbstractSlider::SliderPageStepSub, "x", 1},
  };
  for (const auto& C : Cases) {
    C.Bar->SetPosition(C.End);
    Form->EditNagasa->setText("x");
    Form->Timer->SetInterval(7);
    C.Bar->triggerAction(C.Step);
    EXPECT_EQ(C.Bar->Position(), C.End) << C.Name;
    EXPECT_EQ(Form->EditNagasa->text().toStdString(), C.Length) << C.Name;
    EXPECT_EQ(Form->Timer->Interval(), C.Interval) << C.Name;
  }
  EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
}
