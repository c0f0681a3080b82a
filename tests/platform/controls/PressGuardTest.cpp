// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// A report ends the mouse press in progress: the modal box takes the button's release, so nothing
// may go on repeating, dragging or clicking behind the box or after it. The presses go through the
// window, as the window system delivers them, so that Qt picks the control as it does for a user.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "Button.h"
#include "Edit.h"
#include "ErrorReport.h"
#include "Errors.h"
#include "PressGuard.h"
#include "Reports.h"
#include "ScrollBar.h"
#include "SliderPeek.h"
#include "TableRows.h"
#include "TrackBar.h"

using namespace Platform;

namespace {

// Qt's first repeat comes half a second after the press, the next ones every 50 ms.
constexpr int RepeatWatchMs = 1200;

class PressGuardTest : public ::testing::Test {
 public:
  PressGuardTest() : Guard(&Window) {
    Window.resize(400, 300);
    Slider.setOrientation(Qt::Horizontal);
    Slider.setGeometry(10, 10, 300, 30);
    Slider.setRange(0, 100);
    Slider.setValue(50);
    Slider.setPageStep(10);
    Slider.SetOnChange([this] { Change(); });
    Bar.setGeometry(10, 60, 300, 17);
    Bar.setRange(-100, 100);
    Bar.SetOnChange([this] { Change(); });
    Box.setGeometry(10, 100, 80, 24);
    Box.SetOnExit([this] {
      if (Failing) throw ERangeError();
    });
    Button.setGeometry(10, 140, 80, 30);
    Button.SetOnClick([this] { ++Clicks; });
    Window.show();
    Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
  }
  ~PressGuardTest() override {
    // Whatever a test left held goes up before the next test.
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, Centre(Window));
    QTest::mouseRelease(Handle(), Qt::MiddleButton, {}, Centre(Window));
  }

  void Change() {
    ++Changes;
    if (Failing) throw ERangeError();
  }

  QWindow* Handle() { return Window.windowHandle(); }
  QPoint In(const QWidget& W, QPoint P) { return W.mapTo(&Window, P); }
  static QPoint Centre(const QWidget& W) { return W.rect().center(); }

  // Whether a further report arrives within the repeat's time.
  bool AnotherReport() {
    const qsizetype Before = Reports.Messages.size();
    return QTest::qWaitFor([&] { return Reports.Messages.size() > Before; }, RepeatWatchMs);
  }

  TReports Reports;
  QWidget Window;
  TPressGuard Guard;
  TTrackBar Slider{&Window};
  TScrollBar Bar{Qt::Horizontal, &Window};
  TEdit Box{&Window};
  TButton Button{&Window};
  bool Failing = false;
  int Changes = 0;
  int Clicks = 0;
};

// A press whose first step is reported: nothing repeats, and the release that the box swallowed
// is not needed to end it.
struct TRepeatingPress {
  const char* Name;
  Qt::MouseButton Button;
  std::function<QPoint(PressGuardTest&)> At;  // in the window
  std::function<QAbstractSlider*(PressGuardTest&)> Control;
};

class PressGuardRepeat : public PressGuardTest, public ::testing::WithParamInterface<TRepeatingPress> {};

TEST_P(PressGuardRepeat, AReportedStepEndsThePressAndNothingRepeats) {
  const TRepeatingPress& Row = GetParam();
  Failing = true;
  QTest::mousePress(Handle(), Row.Button, {}, Row.At(*this));
  ASSERT_EQ(Reports.Messages.size(), 1) << "the first step is reported, and nothing after it";
  QAbstractSlider* Control = Row.Control(*this);
  EXPECT_EQ(TSliderPeek::Repeat(Control), QAbstractSlider::SliderNoAction);
  EXPECT_FALSE(Control->isSliderDown());
  EXPECT_FALSE(AnotherReport()) << "the press went on repeating after its report";
}

INSTANTIATE_TEST_SUITE_P(
    Controls, PressGuardRepeat,
    ::testing::Values(
        // The slider arms its repeat only after the first step, that is after the report.
        TRepeatingPress{"SliderTrackRightOfTheThumb", Qt::LeftButton,
                        [](PressGuardTest& T) { return T.In(T.Slider, QPoint(T.Slider.width() - 5, 15)); },
                        [](PressGuardTest& T) -> QAbstractSlider* { return &T.Slider; }},
        TRepeatingPress{"ScrollBarRightArrow", Qt::LeftButton,
                        [](PressGuardTest& T) { return T.In(T.Bar, QPoint(T.Bar.width() - 4, 8)); },
                        [](PressGuardTest& T) -> QAbstractSlider* { return &T.Bar; }},
        TRepeatingPress{"ScrollBarTrack", Qt::LeftButton,
                        [](PressGuardTest& T) { return T.In(T.Bar, QPoint(T.Bar.width() / 2 + 60, 8)); },
                        [](PressGuardTest& T) -> QAbstractSlider* { return &T.Bar; }},
        // The middle button sets the position at once, steps once more and then starts a drag.
        TRepeatingPress{"SliderTrackMiddleButton", Qt::MiddleButton,
                        [](PressGuardTest& T) { return T.In(T.Slider, QPoint(T.Slider.width() - 5, 15)); },
                        [](PressGuardTest& T) -> QAbstractSlider* { return &T.Slider; }},
        TRepeatingPress{"ScrollBarTrackMiddleButton", Qt::MiddleButton,
                        [](PressGuardTest& T) { return T.In(T.Bar, QPoint(T.Bar.width() / 2 + 60, 8)); },
                        [](PressGuardTest& T) -> QAbstractSlider* { return &T.Bar; }}),
    RowName<TRepeatingPress>);

TEST_F(PressGuardTest, AReportedDragStepEndsTheDragWithOneReport) {
  const QPoint Grip = In(Slider, TSliderPeek::Handle(&Slider).center());
  QTest::mousePress(Handle(), Qt::LeftButton, {}, Grip);
  ASSERT_TRUE(Slider.isSliderDown());
  Failing = true;
  QTest::mouseMove(Handle(), Grip + QPoint(40, 0));
  ASSERT_EQ(Reports.Messages.size(), 1);
  EXPECT_FALSE(Slider.isSliderDown()) << "the drag ended with the report";
  EXPECT_GE(Changes, 2) << "the end of the drag still fired the change event";
  const int Position = Slider.value();
  QTest::mouseMove(Handle(), Grip + QPoint(80, 0));
  EXPECT_EQ(Slider.value(), Position) << "moves with the button still held no longer drag";
  EXPECT_EQ(Reports.Messages.size(), 1) << "one action, one report";
}

TEST_F(PressGuardTest, AButtonHeldDuringAReportGoesUpWithoutClicking) {
  QTest::mousePress(Handle(), Qt::LeftButton, {}, In(Button, Centre(Button)));
  ASSERT_TRUE(Button.isDown());
  // A timer's tick fails while the user holds the button.
  Guarded([] { throw ERangeError(); });
  EXPECT_FALSE(Button.isDown());
  // The release that the box took comes to nothing, and so does a late one.
  QTest::mouseRelease(Handle(), Qt::LeftButton, {}, In(Button, Centre(Button)));
  EXPECT_EQ(Clicks, 0);
  // The button works as before afterwards.
  QTest::mouseClick(Handle(), Qt::LeftButton, {}, In(Button, Centre(Button)));
  EXPECT_EQ(Clicks, 1);
}

TEST_F(PressGuardTest, APressThatLeavesABadBoxGetsOneReportAndGoesNoFurther) {
  Box.setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), &Box);
  Failing = true;
  QTest::mousePress(Handle(), Qt::LeftButton, {}, In(Slider, QPoint(Slider.width() - 5, 15)));
  EXPECT_EQ(Reports.Messages.size(), 1) << "leaving the box is reported, the press adds nothing";
  EXPECT_EQ(Slider.value(), 50) << "the press did not step the slider";
  EXPECT_EQ(Changes, 0);
  EXPECT_EQ(QApplication::focusWidget(), &Slider) << "the focus moved as the click asked";
  EXPECT_FALSE(AnotherReport());
  // The next click is an ordinary one.
  Failing = false;
  QTest::mouseClick(Handle(), Qt::LeftButton, {}, In(Slider, QPoint(Slider.width() - 5, 15)));
  EXPECT_EQ(Slider.value(), 60);
}

// The same with the real box, answered with the mouse: the box's own press and release do not
// make the interrupted press reach its control after the box, which would report again.
// A right press asks for a context menu as well: when leaving the box was reported, the menu does
// not open either (an item chosen in it would be a second box for the same click).
TEST_F(PressGuardTest, ARightPressThatLeavesABadBoxOpensNoMenu) {
  Box.setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), &Box);
  Failing = true;
  bool MenuOpened = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* Menu = QApplication::activePopupWidget()) {
      MenuOpened = true;
      Menu->close();
    }
  });
  QTest::mousePress(Handle(), Qt::RightButton, {}, In(Bar, Centre(Bar)));
  QTest::mouseRelease(Handle(), Qt::RightButton, {}, In(Bar, Centre(Bar)));
  QApplication::processEvents();
  EXPECT_FALSE(MenuOpened) << "the scroll bar's menu opened";
  EXPECT_EQ(Reports.Messages.size(), 1);
}

TEST_F(PressGuardTest, APressThatLeavesABadBoxGetsOneBoxAnsweredWithTheMouse) {
  SetErrorReporter([this](const QString& Message) {
    Reports.Messages.append(Message);
    ShowErrorBox(Message);
  });
  QTimer Answer;
  Answer.setInterval(10);
  QObject::connect(&Answer, &QTimer::timeout, [] {
    auto* Open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (Open == nullptr || Open->buttons().isEmpty()) return;
    const QAbstractButton* Ok = Open->buttons().front();
    QTest::mouseClick(Open->windowHandle(), Qt::LeftButton, {}, Ok->mapTo(Open, Ok->rect().center()));
  });
  Answer.start();
  struct {
    const char* Name;
    QPoint At;  // in the window
    std::function<int()> Position;
  } const Presses[] = {
      {"the slider's track", In(Slider, QPoint(Slider.width() - 5, 15)), [this] { return Slider.value(); }},
      {"the scroll bar's left arrow", In(Bar, QPoint(4, 8)), [this] { return Bar.value(); }},
  };
  for (const auto& Press : Presses) {
    SCOPED_TRACE(Press.Name);
    Reports.Messages.clear();
    const int Before = Press.Position();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    Box.setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), &Box);
    Failing = true;
    QTest::mousePress(Handle(), Qt::LeftButton, {}, Press.At);
    EXPECT_EQ(Reports.Messages.size(), 1) << "boxes";
    EXPECT_EQ(Press.Position(), Before) << "the press went on to its control after the box";
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, Press.At);
    Failing = false;
  }
  Answer.stop();
  EXPECT_EQ(Changes, 0);
}

// A tick fails while the user holds the button on an item of a box's context menu: the release
// that ends the press does not trigger the item, and no menu is left open for the real release.
TEST_F(PressGuardTest, AReportWhileAMenuItemIsHeldTriggersNothing) {
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  // Qt's own texts, untranslated: no translation is installed.
  for (const char* Item : {"Delete", "&Paste"}) {
    SCOPED_TRACE(Item);
    Reports.Messages.clear();
    Box.setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    Box.setText(QStringLiteral("abc"));
    Box.selectAll();
    const QPoint At = Centre(Box);
    QContextMenuEvent Event(QContextMenuEvent::Mouse, At, Box.mapToGlobal(At));
    QApplication::sendEvent(&Box, &Event);
    auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(Menu, nullptr) << "no context menu opened";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Menu));
    QAction* Action = nullptr;
    for (QAction* Each : Menu->actions())
      if (Each->text().startsWith(QLatin1String(Item))) Action = Each;
    ASSERT_NE(Action, nullptr);
    ASSERT_TRUE(Action->isEnabled());
    const QPoint OnItem = Menu->actionGeometry(Action).center();
    QTest::mouseMove(Menu->windowHandle(), OnItem);
    QTest::mousePress(Menu->windowHandle(), Qt::LeftButton, {}, OnItem);
    ASSERT_EQ(Menu->activeAction(), Action);
    Guarded([] { throw ERangeError(); });  // the failing tick
    EXPECT_EQ(Box.text().toStdString(), "abc") << "the item was triggered";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu is still open";
    EXPECT_EQ(Reports.Messages.size(), 1);
    if (QWidget* Left = QApplication::activePopupWidget()) Left->close();
    QApplication::processEvents();
  }
}

// The scroll bar's thumb is dragged with the left button, and a right click on it asks for its
// context menu, which takes the mouse: the drag ends there. Otherwise the thumb would never hear
// of the left button going up and would stay held once the menu is gone.
TEST_F(PressGuardTest, AContextMenuEndsThePressHeldElsewhere) {
  const QPoint Grip = In(Bar, TScrollBarPeek::Part(&Bar, QStyle::SC_ScrollBarSlider).center());
  QTest::mousePress(Handle(), Qt::LeftButton, {}, Grip);
  QTest::mouseMove(Handle(), Grip + QPoint(10, 0));
  ASSERT_TRUE(Bar.isSliderDown());
  bool MenuOpened = false;
  // The scroll bar's menu runs its own event loop: from there the user lets go of the right
  // button and clicks it again away from the menu, which closes it.
  QTimer::singleShot(0, [&] {
    if (QWidget* Menu = QApplication::activePopupWidget()) {
      MenuOpened = true;
      const QPoint Away = Menu->mapFromGlobal(Window.mapToGlobal(In(Button, Centre(Button))));
      QTest::mouseRelease(Menu->windowHandle(), Qt::RightButton, {}, Away);
      QTest::mousePress(Menu->windowHandle(), Qt::RightButton, {}, Away);
    }
  });
  QTest::mousePress(Handle(), Qt::RightButton, {}, Grip + QPoint(10, 0));
  ASSERT_TRUE(MenuOpened) << "no context menu opened";
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  QTest::mouseRelease(Handle(), Qt::RightButton, {}, In(Button, Centre(Button)));
  QTest::mouseRelease(Handle(), Qt::LeftButton, {}, In(Button, Centre(Button)));
  EXPECT_FALSE(Bar.isSliderDown()) << "the thumb is still held";
  EXPECT_TRUE(Reports.Messages.isEmpty());
}

TEST_F(PressGuardTest, WithoutAReportThePressRepeatsAsUsual) {
  QTest::mousePress(Handle(), Qt::LeftButton, {}, In(Slider, QPoint(Slider.width() - 5, 15)));
  EXPECT_EQ(TSliderPeek::Repeat(&Slider), QAbstractSlider::SliderPageStepAdd);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Slider.value() > 60; }, RepeatWatchMs))
      << "the held press repeats its step";
  QTest::mouseRelease(Handle(), Qt::LeftButton, {}, In(Slider, QPoint(Slider.width() - 5, 15)));
  EXPECT_EQ(TSliderPeek::Repeat(&Slider), QAbstractSlider::SliderNoAction);
  EXPECT_TRUE(Reports.Messages.isEmpty());
}

}  // namespace
