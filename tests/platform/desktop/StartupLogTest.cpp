// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The start-up log's lines that the desktop tests read: a line the program writes is found in the
// midst of the program's output and read back with its numbers as written; the controls' places
// are read back as they lie in the window.
#include <gtest/gtest.h>

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QWidget>

#include "StartupLog.h"

using namespace Platform;

namespace {

// The start-up log's messages while it lives, with the log on or off.
class TCapturedLog {
 public:
  explicit TCapturedLog(bool On) {
    Text().clear();
    QLoggingCategory::setFilterRules(QString::fromLatin1(StartupLogName) +
                                     (On ? QStringLiteral(".debug=true") : QStringLiteral(".debug=false")));
    FOld = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& Context, const QString& Message) {
      if (QLatin1String(Context.category) == QLatin1String(StartupLogName)) Text() += Message + u'\n';
    });
  }
  ~TCapturedLog() {
    qInstallMessageHandler(FOld);
    QLoggingCategory::setFilterRules(QString());
  }
  TCapturedLog(const TCapturedLog&) = delete;
  TCapturedLog& operator=(const TCapturedLog&) = delete;

  static QString& Text() {
    static QString Captured;
    return Captured;
  }

 private:
  QtMessageHandler FOld;
};

}  // namespace

TEST(StartupLog, ALineIsReadBackAsItWasWritten) {
  // Other lines of the same log around the one read, as the program writes them.
  const QString Before = QStringLiteral(
      "qt.qpa.xcb: QXcbConnection: XCB error: 3 (BadWindow)\n"
      "trochoid.startup: on the screen after 35 ms at 800x600; nothing will maximise it\n");
  const QString After =
      QStringLiteral("\nqt.qpa.wayland: Wayland does not support QWindow::requestActivate()\n");
  struct {
    const char* Name;
    TStartupLine Line;
    QString Written;
    QList<qint64> Numbers;
  } const Cases[] = {
      // The line before it has "ms at WxH" too: a pattern of the numbers alone would take those.
      {"the window settled", SettledLine, StartupLineText(SettledLine, 1234, 1920, 1053), {1234, 1920, 1053}},
      {"the window settled, with what the program adds",
       SettledLine,
       StartupLineText(SettledLine, 5000, 640, 480) + QStringLiteral(", never put on the screen"),
       {5000, 640, 480}},
      {"the canvas",
       CanvasLine,
       StartupLineText(CanvasLine, 1701, 1013, 2127, 1267),
       {1701, 1013, 2127, 1267}},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(ReadStartupLine(C.Line, QStringLiteral("trochoid.startup: ") + C.Written), C.Numbers) << C.Name;
    EXPECT_EQ(ReadStartupLine(C.Line, Before + C.Written + After), C.Numbers)
        << C.Name << ", amid other lines";
  }
  EXPECT_TRUE(ReadStartupLine(SettledLine, Before).isEmpty()) << "a log without the line";
  EXPECT_TRUE(ReadStartupLine(CanvasLine, QString()).isEmpty()) << "no log at all";
}

// A window with a panel at its right and a box inside the panel, as the program nests its
// controls: each is read back at its place in the window's client area, which a place in its
// parent would miss.
TEST(StartupLog, TheControlsAreReadBackWhereTheyLieInTheWindow) {
  QWidget Window;
  Window.setObjectName(QStringLiteral("Window"));
  Window.resize(300, 200);
  auto* Panel = new QWidget(&Window);
  Panel->setObjectName(QStringLiteral("Panel"));
  Panel->setGeometry(118, 0, 182, 200);
  auto* Box = new QWidget(Panel);
  Box->setObjectName(QStringLiteral("Box"));
  Box->setGeometry(112, 49, 41, 24);
  auto* Boxes = new QWidget(Panel);  // a name that starts like another's
  Boxes->setObjectName(QStringLiteral("BoxLength"));
  Boxes->setGeometry(72, 131, 81, 24);
  (new QWidget(&Window))->setGeometry(5, 5, 10, 10);  // nameless: no test can ask for it

  {
    const TCapturedLog Off(false);
    LogControls(Window);
    EXPECT_TRUE(Off.Text().isEmpty()) << "written with the log off:\n" << Off.Text().toStdString();
  }
  const TCapturedLog Log(true);
  LogControls(Window);
  const QHash<QString, QRect> Expected{{QStringLiteral("Window"), QRect(0, 0, 300, 200)},
                                       {QStringLiteral("Panel"), QRect(118, 0, 182, 200)},
                                       {QStringLiteral("Box"), QRect(230, 49, 41, 24)},
                                       {QStringLiteral("BoxLength"), QRect(190, 131, 81, 24)}};
  EXPECT_EQ(ReadControls(Log.Text()), Expected) << Log.Text().toStdString();
  // Amid the log's other lines; a control written again later (a second window, say) is read as
  // first written.
  const QString Amid = QStringLiteral("trochoid.startup: canvas 622x492, 622x492 pixels\n") + Log.Text() +
                       StartupLineText(ControlLine, QStringLiteral("Box"), -4, 7, 1, 1);
  EXPECT_EQ(ReadControls(Amid), Expected);
  EXPECT_TRUE(ReadControls(QStringLiteral("trochoid.startup: settled after 5 ms at 8x9")).isEmpty());
}
