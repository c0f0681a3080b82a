// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The event rules of the platform's controls.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "Button.h"
#include "Edit.h"
#include "ErrorReport.h"
#include "Errors.h"
#include "Reports.h"
#include "ScrollBar.h"
#include "Timer.h"
#include "TrackBar.h"

using namespace Platform;

namespace {

// A shown, active window so that focus and mouse events behave as on a desktop.
struct TWindow {
  QWidget Window;
  TWindow() {
    Window.resize(400, 300);
    Window.show();
    Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
  }
};
}  // namespace

TEST(TrackBar, ProgramSetsFireOnlyOnAChangeAfterClamping) {
  TTrackBar Bar(nullptr);
  Bar.setRange(1, 63);
  Bar.setValue(20);
  int Fired = 0;
  Bar.SetOnChange([&] { ++Fired; });
  Bar.SetPosition(20);
  EXPECT_EQ(Fired, 0) << "the same position fires nothing";
  Bar.SetPosition(30);
  EXPECT_EQ(Fired, 1);
  Bar.SetPosition(100);
  EXPECT_EQ(Bar.Position(), 63) << "clamped into the range";
  EXPECT_EQ(Fired, 2);
  Bar.SetPosition(70);
  EXPECT_EQ(Fired, 2) << "clamped to the position it already has";
}

TEST(TrackBar, ProgramSetPassesTheHandlersErrorToTheCaller) {
  TReports Reports;
  TTrackBar Bar(nullptr);
  Bar.setRange(0, 10);
  Bar.SetOnChange([] { throw ERangeError(); });
  EXPECT_THROW(Bar.SetPosition(5), ERangeError);
  EXPECT_TRUE(Reports.Messages.isEmpty());
}

TEST(TrackBar, EveryUserNotificationFiresAlsoWithoutAChange) {
  TReports Reports;
  TWindow W;
  auto* Bar = new TTrackBar(&W.Window);
  Bar->setOrientation(Qt::Horizontal);
  Bar->setGeometry(10, 10, 300, 30);
  Bar->setRange(0, 10);
  Bar->setPageStep(2);
  Bar->setValue(10);
  Bar->show();
  std::vector<int> Seen;
  Bar->SetOnChange([&] { Seen.push_back(Bar->Position()); });

  // At the end the thumb covers the end of the track: a click there presses and releases the
  // thumb, which notifies without a move (the end of a drag).
  QTest::mouseClick(Bar, Qt::LeftButton, {}, QPoint(295, 15));
  ASSERT_FALSE(Seen.empty()) << "a click on the thumb still notifies";
  EXPECT_EQ(Seen.back(), 10);

  // A click on the track on the left: the position seen is the new one.
  Seen.clear();
  QTest::mouseClick(Bar, Qt::LeftButton, {}, QPoint(5, 15));
  ASSERT_FALSE(Seen.empty());
  EXPECT_EQ(Seen.front(), 8) << "the handler sees the position after the step";
  EXPECT_EQ(Bar->Position(), 8);

  // Errors of a user notification are reported, not thrown into Qt.
  Bar->SetOnChange([] { throw EInvalidOp(); });
  QTest::mouseClick(Bar, Qt::LeftButton, {}, QPoint(5, 15));
  EXPECT_FALSE(Reports.Messages.isEmpty());
}

TEST(ScrollBar, FiresOnlyOnARealChange) {
  TScrollBar Bar(Qt::Horizontal, nullptr);
  Bar.setRange(-127, 127);
  int Fired = 0;
  Bar.SetOnChange([&] { ++Fired; });
  Bar.SetPosition(0);
  EXPECT_EQ(Fired, 0);
  Bar.SetPosition(10);
  EXPECT_EQ(Fired, 1);
  Bar.SetPosition(500);
  EXPECT_EQ(Bar.Position(), 127);
  EXPECT_EQ(Fired, 2);
  Bar.SetPosition(127);
  EXPECT_EQ(Fired, 2);
  Bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);  // at the end: no change, no event
  EXPECT_EQ(Fired, 2);
  Bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(Fired, 3);
  EXPECT_EQ(Bar.focusPolicy(), Qt::StrongFocus) << "takes the focus by click and by Tab";
}

TEST(Edit, EnterAndExitOnlyWhenTheFocusMovesBetweenControls) {
  TWindow W;
  auto* First = new TEdit(&W.Window);
  auto* Second = new TEdit(&W.Window);
  auto* Other = new QPushButton(&W.Window);
  First->setGeometry(10, 10, 50, 24);
  Second->setGeometry(10, 50, 50, 24);
  Other->setGeometry(10, 90, 50, 24);
  for (QWidget* C :
       {static_cast<QWidget*>(First), static_cast<QWidget*>(Second), static_cast<QWidget*>(Other)})
    C->show();
  QStringList Log;
  First->SetOnEnter([&] { Log << "enter 1"; });
  First->SetOnExit([&] { Log << "exit 1"; });
  Second->SetOnEnter([&] { Log << "enter 2"; });
  Second->SetOnExit([&] { Log << "exit 2"; });
  Other->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  Log.clear();

  QTest::mouseClick(First, Qt::LeftButton);
  EXPECT_EQ(Log, QStringList{"enter 1"});
  Log.clear();
  QTest::keyClick(First, Qt::Key_Tab);
  EXPECT_EQ(Log, (QStringList{"exit 1", "enter 2"}))
      << "the exit of one box runs before the enter of the next";
  Log.clear();

  // The window losing and regaining activation (as when a message box comes and goes) is no move.
  QFocusEvent Out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(Second, &Out);
  QFocusEvent In(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(Second, &In);
  EXPECT_TRUE(Log.isEmpty()) << Log.join(", ").toStdString();

  Other->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(Log, QStringList{"exit 2"});
}

TEST(Button, AnchoredTopRightAndOutOfTheTabOrder) {
  QWidget Parent;
  Parent.resize(182, 50);
  TButton Button(&Parent);
  Button.setGeometry(36, 9, 96, 30);
  Button.AnchorTopRight();
  Parent.show();
  Parent.resize(300, 80);
  QApplication::processEvents();
  EXPECT_EQ(Button.geometry(), QRect(36 + 118, 9, 96, 30)) << "keeps 50 px to the right edge and its top";
  Button.SetTabStop(false);
  EXPECT_EQ(Button.focusPolicy(), Qt::ClickFocus) << "still focusable by a click";
  int Clicks = 0;
  Button.SetOnClick([&] { ++Clicks; });
  Button.click();
  EXPECT_EQ(Clicks, 1);
}

TEST(Timer, TicksWhenEnabledAndStopsWhenDisabled) {
  TTimer Timer(nullptr);
  int Ticks = 0;
  Timer.SetOnTimer([&] { ++Ticks; });
  Timer.SetInterval(1);
  QApplication::processEvents();
  EXPECT_EQ(Ticks, 0) << "a disabled timer does not tick";
  Timer.SetEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Ticks >= 3; }, 5000));
  Timer.SetInterval(2);
  EXPECT_TRUE(Timer.Enabled()) << "a new interval keeps the timer running";
  const int Before = Ticks;
  EXPECT_TRUE(QTest::qWaitFor([&] { return Ticks > Before; }, 5000));
  Timer.SetEnabled(false);
  const int Stopped = Ticks;
  QTest::qWait(20);
  EXPECT_EQ(Ticks, Stopped);
}

// A tick that runs over several periods does not push the later ones back: those missed come
// right after it, one per pass of the event loop, without waiting for further periods.
TEST(Timer, TicksMissedDuringALongTickComeRightAfterIt) {
  TTimer Timer(nullptr);
  int Ticks = 0;
  Timer.SetInterval(10);
  Timer.SetOnTimer([&] {
    if (++Ticks == 1) QThread::msleep(45);  // four periods and more go by
  });
  Timer.SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Ticks >= 1; }, 5000));
  for (int Pass = 0; Pass < 10 && Ticks < 3; ++Pass) QCoreApplication::processEvents();
  EXPECT_GE(Ticks, 3);
  Timer.SetEnabled(false);
  const int Stopped = Ticks;
  QTest::qWait(30);
  EXPECT_EQ(Ticks, Stopped) << "a disabled timer owes nothing";
}

// The ticks of periods that passed while the event loop could not run (a long paint, a busy
// browser) are made up for, up to a bound: on desktops three, or those of the last 16 ms where
// more periods fit (a repaint takes a few at the fastest speed), each in its own pass of the event
// loop, but on Windows, whose passes are slow, all in the first; in the browser, whose loop wakes
// only every 4 ms or so, those of the last 50 ms, all in the first pass.
TEST(Timer, PeriodsPassedWhileTheLoopWasBlockedAreMadeUpUpToABound) {
  struct TCase {
    int Interval;  // ms
    int Kept;      // ticks made up after a block of more periods than are kept
  };
#ifdef __EMSCRIPTEN__
  constexpr TCase Cases[] = {{10, 5}, {1, 50}};
  constexpr bool OnePass = true;
#else
  constexpr TCase Cases[] = {{10, 3}, {1, 16}};
#ifdef _WIN32
  constexpr bool OnePass = true;
#else
  constexpr bool OnePass = false;
#endif
#endif
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "every " << Case.Interval << " ms");
    TTimer Timer(nullptr);
    int Ticks = 0;
    Timer.SetInterval(Case.Interval);
    Timer.SetOnTimer([&] { ++Ticks; });
    Timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ticks >= 1; }, 5000));
    // Started afresh right before the block, so that no tick owed from before it (a slow system
    // wakes the loop late) runs ahead of the bound's.
    Timer.SetEnabled(false);
    Timer.SetEnabled(true);
    const int Before = Ticks;
    // More periods than either bound keeps.
    QThread::msleep(std::max(12 * Case.Interval, 2 * Case.Kept * Case.Interval));
    QElapsedTimer SinceBlock;
    SinceBlock.start();
    // A slow system (an emulator, a loaded machine) may take a while to wake the loop at all.
    while (Ticks == Before && SinceBlock.elapsed() < 5000) QCoreApplication::processEvents();
    const int FirstPass = Ticks - Before;
    // An owed tick runs in a pass of its own: these passes run all of them, and would run any kept
    // beyond the bound; they take far less than the periods kept, which a tick a period cannot make
    // up for.
    for (int Pass = 0; Pass < 2 * Case.Kept + 20; ++Pass) QCoreApplication::processEvents();
    const int MadeUp = Ticks - Before;
    // Periods that end after the block may add their own ticks, one each.
    const auto Later = static_cast<int>(SinceBlock.elapsed() / Case.Interval) + 1;
    Timer.SetEnabled(false);
    EXPECT_GE(MadeUp, Case.Kept) << "ticks owed for the blocked periods were dropped";
    EXPECT_LE(MadeUp, Case.Kept + Later) << "more ticks were kept than the bound";
    if (OnePass) {
      EXPECT_GE(FirstPass, Case.Kept) << "the owed ticks did not all run in one pass";
    }
  }
}

// The pace, judged by counts and a lower bound of time that no load can break: a tick comes only
// once its period is over, so that n ticks take at least n periods; and between ticks the timer
// leaves the event loop asleep (one that spun would wake it thousands of times in those periods).
TEST(Timer, TicksNoFasterThanItsIntervalAndLetsTheEventLoopSleepBetween) {
  constexpr int Interval = 20, Wanted = 10;
  TTimer Timer(nullptr);
  QEventLoop Loop;
  int Ticks = 0;
  Timer.SetInterval(Interval);
  Timer.SetOnTimer([&] {
    if (++Ticks == Wanted) Loop.quit();
  });
  int Wakeups = 0;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &Loop,
                   [&] { ++Wakeups; });
  QTimer::singleShot(10000, &Loop, &QEventLoop::quit);  // the bound, should no tick come
  QElapsedTimer Clock;
  Clock.start();
  Timer.SetEnabled(true);
  Loop.exec();
  const qint64 Elapsed = Clock.elapsed();
  Timer.SetEnabled(false);
  EXPECT_LE(Wakeups, 4 * Wanted + 20) << "the event loop woke this often in " << Elapsed << " ms";
  ASSERT_GE(Ticks, Wanted);
  EXPECT_GE(Elapsed, Ticks * Interval) << Ticks << " ticks came faster than their period";
}

// Enabling a timer that is already enabled leaves its period running: enabled again and again,
// more often than its period, it still ticks (a restart would push the tick back every time).
TEST(Timer, EnablingARunningTimerLeavesItsPeriodAlone) {
  TTimer Timer(nullptr);
  int Ticks = 0;
  Timer.SetInterval(200);
  Timer.SetOnTimer([&] { ++Ticks; });
  Timer.SetEnabled(true);
  QTimer Again;
  Again.setInterval(10);
  QObject::connect(&Again, &QTimer::timeout, [&] { Timer.SetEnabled(true); });
  Again.start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Ticks > 0; }, 5000)) << "no tick while enabled again and again";
  Again.stop();
  Timer.SetEnabled(false);
}

// Manual mode keeps the timer's state and leaves its ticks to Fire(): none come by themselves,
// and leaving the mode lets an enabled timer run again.
TEST(Timer, ManualModeTicksOnlyWhenFiredWhileEnabled) {
  TTimer Timer(nullptr);
  int Ticks = 0;
  Timer.SetOnTimer([&] { ++Ticks; });
  Timer.SetInterval(1);
  Timer.SetEnabled(true);
  Timer.SetManual(true);
  QTest::qWait(20);
  EXPECT_EQ(Ticks, 0) << "no tick by itself in manual mode";
  Timer.Fire();
  Timer.Fire();
  EXPECT_EQ(Ticks, 2);
  Timer.SetEnabled(false);
  Timer.Fire();
  EXPECT_EQ(Ticks, 2) << "a disabled timer does not tick when fired";
  Timer.SetEnabled(true);
  Timer.SetManual(false);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Ticks >= 5; }, 5000)) << "runs by itself again";
}

TEST(Timer, TickErrorsAreReported) {
  TReports Reports;
  TTimer Timer(nullptr);
  Timer.SetInterval(1);
  Timer.SetOnTimer([&] {
    Timer.SetEnabled(false);
    throw ERangeError();
  });
  Timer.SetEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Reports.Messages.isEmpty(); }, 5000));
  EXPECT_EQ(Reports.Messages.value(0), QString::fromUtf8("範囲チェックエラー"));
}
