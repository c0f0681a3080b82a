// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The error report: the guard, the "." rule, the capture, and the real box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <string>

#include "CheckedFloat.h"
#include "CheckedInt.h"
#include "ErrorReport.h"
#include "Errors.h"
#include "NumberText.h"
#include "Reports.h"
#include "Timer.h"

using namespace Platform;

TEST(ErrorReport, FullStopAfterCharactersThatSortAfterIt) {
  struct {
    const char* Message;
    const char* Shown;
  } const Cases[] = {
      {"範囲チェックエラー", "範囲チェックエラー."},
      {"'abc' は浮動小数点数ではありません", "'abc' は浮動小数点数ではありません."},
      {"ends with a letter", "ends with a letter."},
      {"ends with a stop.", "ends with a stop."},
      {"ends with a comma,", "ends with a comma,"},   // "," sorts before "."
      {"ends with a slash/", "ends with a slash/."},  // "/" sorts after "."
      {"", ""},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(C.Message)).toStdString(), C.Shown) << C.Message;
}

namespace {
// What a handler got done. Its work is spread over nested calls, as the window's handlers are: the
// error rises from the innermost call, through one that has more to do after it.
struct TDone {
  bool Started = false;
  bool RestOfNestedCall = false;
  bool RestOfHandler = false;
};

void NestedCall(TDone& Done, void (*Failing)()) {
  Failing();
  Done.RestOfNestedCall = true;
}
}  // namespace

TEST(ErrorReport, GuardReportsAndAbandonsTheRestOfTheHandler) {
  // The program's own ways to fail, and what is not its own error.
  struct {
    const char* Name;
    void (*Failing)();
    std::string Message;  // empty: any message but an empty one
  } const Cases[] = {
      {"integer overflow", [] { (void)AddChecked(std::numeric_limits<std::int32_t>::max(), 1); },
       "整数のオーバーフロー"},
      {"a pixel beyond 32 bits", [] { (void)Round(3e9); }, "範囲チェックエラー"},
      {"floating-point overflow", [] { (void)(TReal(1e308) * 10.0); }, "浮動小数点数のオーバーフロー"},
      {"a text that is not a number", [] { (void)StrToFloat(QStringLiteral("abc")); },
       "'abc' は浮動小数点数ではありません"},
      {"out of memory", [] { throw std::bad_alloc(); }, std::bad_alloc().what()},
      {"not an exception class", [] { throw 42; }, ""},
  };
  for (const auto& C : Cases) {
    TReports Reports;
    TDone Done;
    Guarded([&] {
      Done.Started = true;
      NestedCall(Done, C.Failing);
      Done.RestOfHandler = true;
    });
    EXPECT_TRUE(Done.Started) << C.Name;
    EXPECT_FALSE(Done.RestOfNestedCall) << C.Name << ": the call that failed went on";
    EXPECT_FALSE(Done.RestOfHandler) << C.Name << ": the handler went on";
    ASSERT_EQ(Reports.Messages.size(), 1) << C.Name;
    if (C.Message.empty())
      EXPECT_FALSE(Reports.Messages[0].isEmpty()) << C.Name;
    else
      EXPECT_EQ(Reports.Messages[0].toStdString(), C.Message) << C.Name;
  }

  TReports Reports;
  bool Ran = false;
  Guarded([&Ran] { Ran = true; });
  EXPECT_TRUE(Ran);
  EXPECT_TRUE(Reports.Messages.isEmpty()) << "a handler that does not fail reports nothing";
}

TEST(ErrorReport, CancelsTheMouseCaptureBeforeReporting) {
  TReports Reports;
  QWidget Grabbing;
  Grabbing.show();
  Grabbing.grabMouse();
  ASSERT_EQ(QWidget::mouseGrabber(), &Grabbing);
  bool GrabbedWhenReported = true;
  SetErrorReporter([&](const QString&) { GrabbedWhenReported = QWidget::mouseGrabber() != nullptr; });
  Guarded([] { throw ERangeError(); });
  EXPECT_FALSE(GrabbedWhenReported);
}

// What must end before a report is registered by its owner, for as long as the owner lives: the
// handlers run in the order they were registered, before the report, at every report; a handler
// whose owner has gone runs no more, and it takes no one else's with it.
TEST(ErrorReport, HandlersRunBeforeEachReportWhileTheirOwnersLive) {
  TReports Reports;
  QStringList Ran;
  SetErrorReporter([&](const QString& Message) { Ran.append(QStringLiteral("report ") + Message); });
  TBeforeReport First([&] { Ran.append(QStringLiteral("first")); });
  auto Second = std::make_unique<TBeforeReport>([&] { Ran.append(QStringLiteral("second")); });
  TBeforeReport Third([&] { Ran.append(QStringLiteral("third")); });
  Guarded([] { throw EConvertError("a"); });
  EXPECT_EQ(Ran, QStringList({"first", "second", "third", "report 'a' は浮動小数点数ではありません"}));

  Ran.clear();
  Second.reset();
  Guarded([] { throw EConvertError("b"); });
  EXPECT_EQ(Ran, QStringList({"first", "third", "report 'b' は浮動小数点数ではありません"}))
      << "the second's owner went, and only its handler with it";
}

// A handler may end the owner of a later one (the press guard closes popups): that one does not run.
// An error a handler raises belongs to the action being reported: one report.
TEST(ErrorReport, AHandlerMayEndAnotherOneAndItsErrorsAreNotReportedAgain) {
  TReports Reports;
  bool LaterRan = false;
  std::unique_ptr<TBeforeReport> Later;
  TBeforeReport Ending([&] {
    Later.reset();
    Guarded([] { throw EOverflow(); });
  });
  Later = std::make_unique<TBeforeReport>([&] { LaterRan = true; });
  Guarded([] { throw EZeroDivide(); });
  EXPECT_FALSE(LaterRan) << "a handler ran after its owner was gone";
  ASSERT_EQ(Reports.Messages.size(), 1);
  EXPECT_EQ(Reports.Messages[0].toStdString(), "0 による浮動小数点数除算");
}

// A handler that fails does not take the report with it: the user is told of the error that started
// the action, and the handlers after the failing one still end what they own.
TEST(ErrorReport, AFailingHandlerLeavesTheOriginalErrorReported) {
  struct {
    const char* Name;
    void (*Failing)();
  } const Cases[] = {
      {"the program's own error", [] { throw EOverflow(); }},
      {"out of memory", [] { throw std::bad_alloc(); }},
      {"not an exception class", [] { throw 42; }},
  };
  for (const auto& C : Cases) {
    TReports Reports;
    bool LaterRan = false;
    TBeforeReport Failing(C.Failing);
    TBeforeReport Later([&] { LaterRan = true; });
    Guarded([] { throw EZeroDivide(); });
    ASSERT_EQ(Reports.Messages.size(), 1) << C.Name << ": the original error vanished";
    EXPECT_EQ(Reports.Messages[0].toStdString(), "0 による浮動小数点数除算") << C.Name;
    EXPECT_TRUE(LaterRan) << C.Name << ": a handler after the failing one did not run";
    EXPECT_FALSE(ReportOpen()) << C.Name;
  }
}

namespace {
// What the real box showed for the error that Raise throws inside the guard.
struct TBoxSeen {
  bool Seen = false;
  QString Text, Title, ButtonText;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  int Buttons = 0;
  Qt::TextFormat LabelFormat = Qt::AutoText;  // how the label that shows the text reads it
};

TBoxSeen ShowRealBox(const std::function<void()>& Raise) {
  TBoxSeen B;
  // The box is modal: inspect and close it from the event loop it runs.
  QTimer Closer;
  Closer.setInterval(10);
  QObject::connect(&Closer, &QTimer::timeout, [&] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (Box == nullptr) return;
    B.Seen = true;
    B.Text = Box->text();
    B.Title = Box->windowTitle();
    B.Icon = Box->icon();
    B.Buttons = static_cast<int>(Box->buttons().size());
    B.ButtonText = Box->buttons().value(0) ? Box->buttons().value(0)->text() : QString();
    for (const QLabel* Label : Box->findChildren<QLabel*>())
      if (Label->text() == B.Text) B.LabelFormat = Label->textFormat();
    Box->accept();
  });
  Closer.start();
  Guarded(Raise);
  // In the browser the box is still open here: it is answered from the event loop.
  EXPECT_TRUE(QTest::qWaitFor([] { return !ReportOpen(); }, 5000));
  Closer.stop();
  return B;
}
}  // namespace

TEST(ErrorReport, TheRealBoxShowsTheMessageWithItsIconButtonAndCaption) {
  const TBoxSeen B = ShowRealBox([] { throw EZeroDivide(); });
  ASSERT_TRUE(B.Seen);
  EXPECT_EQ(B.Text, QString::fromUtf8("0 による浮動小数点数除算."));
  EXPECT_EQ(B.Title, QApplication::applicationName());
  EXPECT_EQ(B.Title, QStringLiteral("platform_events_tests")) << "the program file's name";
  EXPECT_EQ(B.Icon, QMessageBox::Critical);
  EXPECT_EQ(B.Buttons, 1);
  EXPECT_FALSE(B.ButtonText.isEmpty());
}

// The box, too, shows the original error when a handler before it fails.
TEST(ErrorReport, TheRealBoxShowsTheOriginalErrorWhenAHandlerBeforeItFails) {
  const TBeforeReport Failing([] { throw EOverflow(); });
  const TBoxSeen B = ShowRealBox([] { throw EConvertError("abc"); });
  ASSERT_TRUE(B.Seen) << "no box opened";
  EXPECT_EQ(B.Text, QString::fromUtf8("'abc' は浮動小数点数ではありません."));
}

// What the user typed appears exactly as typed, never read as markup.
TEST(ErrorReport, TheRealBoxShowsTypedMarkupAsTyped) {
  const TBoxSeen B = ShowRealBox([] { throw EConvertError("<b>2</b>"); });
  ASSERT_TRUE(B.Seen);
  EXPECT_EQ(B.Text, QString::fromUtf8("'<b>2</b>' は浮動小数点数ではありません."));
  EXPECT_EQ(B.LabelFormat, Qt::PlainText);
}

// The box runs an event loop of its own, where ticks and resizes go on behind it. While it is open,
// their errors are not reported (a box for every step of a resize would stack up), what they had
// changed stays, and a run whose tick fails ends as it does at any failing tick. Once the box is
// answered, errors are reported again.
TEST(ErrorReport, WhileAReportIsOpenNoOtherErrorIsReported) {
  TReports Reports;
  int Resized = 0;
  TTimer Timer(nullptr);
  Timer.SetManual(true);
  Timer.SetInterval(1);
  Timer.SetOnTimer([&] {
    // As the window's run does, a failing tick ends it.
    Timer.SetEnabled(false);
    throw ERangeError();
  });
  Timer.SetEnabled(true);
  SetErrorReporter([&](const QString& Message) {
    Reports.Messages.append(Message);
    if (Reports.Messages.size() > 1) return;
    EXPECT_TRUE(ReportOpen());
    // A resize step that has moved the view when it fails, three times over.
    for (int Step = 0; Step < 3; ++Step)
      Guarded([&] {
        ++Resized;
        throw EOverflow();
      });
    Timer.Fire();
  });
  const std::uint64_t Before = ReportCount();
  Guarded([] { throw EConvertError("abc"); });
  ASSERT_EQ(Reports.Messages.size(), 1);
  EXPECT_EQ(Reports.Messages[0].toStdString(), "'abc' は浮動小数点数ではありません");
  EXPECT_EQ(ReportCount(), Before + 1);
  EXPECT_EQ(Resized, 3) << "what the steps changed stays";
  EXPECT_FALSE(Timer.Enabled()) << "the failing tick ended the run";
  EXPECT_FALSE(ReportOpen());
  Guarded([] { throw EZeroDivide(); });
  EXPECT_EQ(Reports.Messages.size(), 2) << "an error after the answer is reported";
}

// The same with the real box: an action behind the box fails while it is open, and no second box
// opens over it.
TEST(ErrorReport, NoSecondRealBoxOpensOverTheFirst) {
  int Boxes = 0;
  bool Raised = false;
  bool Failed = false;
  QTimer Closer;
  Closer.setInterval(10);
  QObject::connect(&Closer, &QTimer::timeout, [&] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (Box == nullptr) return;
    if (!Raised) {
      // From the box's own event loop, as a tick or a resize comes.
      Raised = true;
      QTimer::singleShot(0, [&] {
        Guarded([&] {
          Failed = true;
          throw ERangeError();
        });
      });
      return;
    }
    if (!Failed) return;
    ++Boxes;
    Box->accept();
  });
  Closer.start();
  Guarded([] { throw EZeroDivide(); });
  EXPECT_TRUE(QTest::qWaitFor([] { return !ReportOpen(); }, 5000));
  Closer.stop();
  EXPECT_TRUE(Failed);
  EXPECT_EQ(Boxes, 1);
}
