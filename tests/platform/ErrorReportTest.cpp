// The error report: the guard, the "." rule, the capture, and the real box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <new>

#include "ErrorReport.h"
#include "Errors.h"
#include "Reports.h"

using namespace Platform;

// Only the last character decides: "." is added when its code is above that of ".", so "r" (0x72)
// gains one while "," (0x2C) does not. An empty message has no last character and stays empty.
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

TEST(ErrorReport, GuardReportsAndAbandonsTheRestOfTheHandler) {
  TReports Reports;
  bool RestRan = false;
  Guarded([&] {
    throw EOverflow();
    RestRan = true;  // NOLINT: never reached, which is the point
  });
  EXPECT_FALSE(RestRan);
  Guarded([] { throw std::bad_alloc(); });
  // An int carries no message text, so the check below asks only that the report is not empty.
  Guarded([] { throw 42; });
  // A handler that does not throw must add no report, hence three messages from four calls.
  Guarded([] {});
  ASSERT_EQ(Reports.Messages.size(), 3);
  // The reporter gets the bare message, with no full stop added.
  EXPECT_EQ(Reports.Messages[0], QString::fromUtf8("浮動小数点数のオーバーフロー"));
  EXPECT_EQ(Reports.Messages[1], QString::fromUtf8(std::bad_alloc().what()));
  EXPECT_FALSE(Reports.Messages[2].isEmpty());
}

TEST(ErrorReport, CancelsTheMouseCaptureBeforeReporting) {
  TReports Reports;
  QWidget Grabbing;
  Grabbing.show();
  Grabbing.grabMouse();
  ASSERT_EQ(QWidget::mouseGrabber(), &Grabbing);
  bool Cancelled = false;
  // Starts true so that the test also fails if the reporter never runs.
  bool GrabbedWhenReported = true;
  SetOnCaptureCancelled([&] { Cancelled = true; });
  // The grab is sampled inside the reporter, because checking after Guarded returns would not
  // prove the order.
  SetErrorReporter([&](const QString&) { GrabbedWhenReported = QWidget::mouseGrabber() != nullptr; });
  Guarded([] { throw ERangeError(); });
  // The callback refers to a local variable, so it is removed before that goes out of scope.
  SetOnCaptureCancelled(nullptr);
  EXPECT_TRUE(Cancelled);
  EXPECT_FALSE(GrabbedWhenReported);
}

TEST(ErrorReport, TheRealBoxShowsTheMessageWithItsIconButtonAndCaption) {
  QString Text, Title;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  int Buttons = 0;
  QString ButtonText;
  bool Seen = false;
  // The box is modal: inspect and close it from the event loop it runs.
  QTimer Closer;
  // The timer repeats, so a tick that finds no active box simply leaves the work to the next one.
  Closer.setInterval(10);
  QObject::connect(&Closer, &QTimer::timeout, [&] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (Box == nullptr) return;
    Seen = true;
    Text = Box->text();
    Title = Box->windowTitle();
    Icon = Box->icon();
    Buttons = static_cast<int>(Box->buttons().size());
    ButtonText = Box->buttons().value(0) ? Box->buttons().value(0)->text() : QString();
    // Closing the box ends its modal loop and lets Guarded return, so everything needed is copied
    // out first.
    Box->accept();
  });
  Closer.start();
  Guarded([] { throw EZeroDivide(); });
  Closer.stop();
  ASSERT_TRUE(Seen);
  EXPECT_EQ(Text, QString::fromUtf8("0 による浮動小数点数除算."));
  EXPECT_EQ(Title, QApplication::applicationName());
  // The comparison above would also hold for two empty strings; this pins the actual name.
  EXPECT_EQ(Title, QStringLiteral("platform_tests")) << "the program file's name";
  EXPECT_EQ(Icon, QMessageBox::Critical);
  EXPECT_EQ(Buttons, 1);
  EXPECT_FALSE(ButtonText.isEmpty());
}
