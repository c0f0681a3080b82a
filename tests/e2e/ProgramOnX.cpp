// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "ProgramOnX.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>
#include <QtMath>
#include <cstdlib>
#include <iostream>

#include "StartupLog.h"

namespace E2e {

using namespace std::chrono_literals;

namespace {

constexpr auto StartTimeout = 20s;
constexpr auto ExitTimeout = 20s;

// The controls that the tests look for.
constexpr const char* UsedControls[] = {"FormMain",   "TrackBarUnit", "ScrollBarYoko", "ScrollBarTate",
                                        "EditHankei", "EditCP",       "EditKai",       "EditNagasa",
                                        "ButtonDraw", "ButtonClose"};

// Whether the window manager lists the window among the ones it manages.
bool Managed(const QString& Id) {
  const TToolResult List =
      RunTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
  return List.Finished && List.ExitCode == 0 &&
         List.Output.split(QRegularExpression(QStringLiteral("[\\s,#:]+"))).contains(Id);
}

// The window that openbox (or any EWMH window manager) names on the root window, if it exists.
QString WindowManagerCheckWindow() {
  const TToolResult Root =
      RunTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
  const QRegularExpressionMatch Match =
      QRegularExpression(QStringLiteral("window id # (0x[0-9a-fA-F]+)")).match(Root.Output);
  return Match.hasMatch() ? Match.captured(1) : QString();
}

}  // namespace

QImage GrabScreen() {
  QScreen* Screen = QGuiApplication::primaryScreen();
  if (Screen == nullptr) return {};
  return Screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

bool ColourNear(const QImage& Shot, QPoint Point, QRgb Colour, int Reach) {
  for (int DY = -Reach; DY <= Reach; ++DY)
    for (int DX = -Reach; DX <= Reach; ++DX)
      if (ColourAt(Shot, Point.x() + DX, Point.y() + DY) == Colour) return true;
  return false;
}

QString Hex(QRgb Colour) { return QStringLiteral("#%1").arg(Colour, 6, 16, QLatin1Char('0')); }

std::string Describe(const QRect& R) {
  return QStringLiteral("(%1,%2 %3x%4)").arg(R.x()).arg(R.y()).arg(R.width()).arg(R.height()).toStdString();
}

std::string Describe(QSize S) { return QStringLiteral("%1x%2").arg(S.width()).arg(S.height()).toStdString(); }

std::string Describe(QPoint P) { return QStringLiteral("(%1,%2)").arg(P.x()).arg(P.y()).toStdString(); }

// ---------------------------------------------------------------------------------------------

void ProgramOnX::TearDown() {
  Program.Stop();
  WindowManager.Stop();
  if (HasFailure()) {
    std::cerr << "Program output:\n" << Program.Output().toStdString() << '\n';
    if (!Shot.isNull()) {
      const QString Path = QDir::temp().filePath(
          QStringLiteral("trochoid-e2e-%1.png")
              .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())));
      if (Shot.save(Path)) std::cerr << "Last screenshot: " << Path.toStdString() << '\n';
    }
  }
}

void ProgramOnX::StartOpenbox() {
  const QString Error = WindowManager.Start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  ASSERT_TRUE(Error.isEmpty()) << Error.toStdString();
  // Ready once its check window exists and carries its name.
  const bool Ready = PollUntil(StartTimeout, [this] {
    if (!WindowManager.Running()) return true;
    const QString Check = WindowManagerCheckWindow();
    if (Check.isEmpty()) return false;
    const TToolResult Name =
        RunTool(QStringLiteral("xprop"), {QStringLiteral("-id"), Check, QStringLiteral("_NET_WM_NAME")});
    return Name.Finished && Name.ExitCode == 0 && Name.Output.contains(QLatin1String("Openbox"));
  });
  ASSERT_TRUE(WindowManager.Running()) << "openbox ended:\n" << WindowManager.Output().toStdString();
  ASSERT_TRUE(Ready) << "openbox did not take over the screen";
  // Openbox names its check window before it has finished starting, and a window that asks to be
  // mapped then may never be managed (it may be so while openbox is stopped, too): the program's
  // window would never show. A window of the test's own, asked for again until openbox manages it,
  // and given up again, shows that openbox is past that.
  QWindow Probe;
  Probe.resize(40, 40);
  const QString Id = QStringLiteral("0x%1").arg(Probe.winId(), 0, 16);
  const bool Taken = PollUntil(StartTimeout, [&] {
    Probe.show();
    if (PollUntil(1s, [&] { return Managed(Id); })) return true;
    Probe.hide();
    return false;
  });
  ASSERT_TRUE(Taken) << "openbox did not manage a window";
  Probe.hide();
  ASSERT_TRUE(PollUntil(10s, [&] { return !Managed(Id); })) << "openbox did not let a window go";
}

void ProgramOnX::EnsureNoWindowManager() {
  const QString Check = WindowManagerCheckWindow();
  if (!Check.isEmpty()) {
    const TToolResult Alive = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Check});
    ASSERT_FALSE(Alive.Finished && Alive.ExitCode == 0) << "a window manager is running";
    for (const char* Property : {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_WORKAREA",
                                 "_NET_CLIENT_LIST", "_NET_CLIENT_LIST_STACKING", "_NET_ACTIVE_WINDOW"})
      RunTool(QStringLiteral("xprop"),
              {QStringLiteral("-root"), QStringLiteral("-remove"), QLatin1String(Property)});
  }
  ASSERT_TRUE(WindowManagerCheckWindow().isEmpty());
}

void ProgramOnX::StartProgram() {
  ASSERT_NO_FATAL_FAILURE(LaunchProgram());
  ASSERT_NO_FATAL_FAILURE(FindWindow());
}

void ProgramOnX::LaunchProgram() {
  const QString Error = Program.Start(QStringLiteral(TROCHOID_BINARY), {});
  ASSERT_TRUE(Error.isEmpty()) << Error.toStdString();
}

void ProgramOnX::FindWindow() {
  const QStringList Search = {QStringLiteral("search"),         QStringLiteral("--all"),
                              QStringLiteral("--onlyvisible"),  QStringLiteral("--pid"),
                              QString::number(Program.Pid()),   QStringLiteral("--name"),
                              QStringLiteral("^%1$").arg(Title)};
  QStringList Found;
  PollUntil(StartTimeout, [&] {
    if (!Program.Running()) return true;
    const TToolResult Result = RunTool(QStringLiteral("xdotool"), Search);
    Found = Result.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return Result.Finished && Result.ExitCode == 0 && !Found.isEmpty();
  });
  ASSERT_TRUE(Program.Running()) << "the program ended early with code " << Program.ExitCode();
  ASSERT_EQ(Found.size(), 1) << "windows titled " << Title.toStdString() << ": "
                             << Found.join(' ').toStdString();
  Window = Found.front().trimmed();
}

void ProgramOnX::WaitForSettledFrame() {
  QRect Previous;
  QImage PreviousShot;
  const bool Settled = PollUntil(StartTimeout, [&] {
    if (!Program.Running()) return true;
    const std::optional<QRect> Geometry = ClientGeometry(Window);
    if (!Geometry) return false;
    Client = *Geometry;
    Shot = GrabScreen();
    const std::optional<TFrameMarks> Found = FindFrameMarks(Shot, Client);
    const bool Same =
        Client == Previous && !PreviousShot.isNull() && Shot.copy(Client) == PreviousShot.copy(Client);
    Previous = Client;
    PreviousShot = Shot;
    if (!Found || !Same) return false;
    Marks = *Found;
    return true;
  });
  ASSERT_TRUE(Program.Running()) << "the program ended early with code " << Program.ExitCode();
  ASSERT_TRUE(Settled) << "no settled first frame (a red arm) in the window " << Describe(Client);
  ASSERT_NO_FATAL_FAILURE(ReadLayout());
}

void ProgramOnX::ReadLayout() {
  // The lines are written before the first frame is drawn, but may still be on their way here.
  const bool Complete = PollUntil(StartTimeout, [&] {
    Layout = Platform::ReadControls(Program.Output());
    for (const char* Name : UsedControls)
      if (!Layout.contains(QLatin1String(Name))) return false;
    return true;
  });
  ASSERT_TRUE(Complete) << "the program did not say where its controls are:\n"
                        << Program.Output().toStdString();
  // From the program's logical pixels to the screen's, as Qt maps a window's edges.
  for (QRect& Control : Layout)
    Control =
        QRect(QPoint(qRound(Control.left() * Scale), qRound(Control.top() * Scale)),
              QPoint(qRound((Control.right() + 1) * Scale) - 1, qRound((Control.bottom() + 1) * Scale) - 1));
  // A layout of another size is not the one on the screen: the canvas was made before the window
  // took its size. Scaled, the window's logical size is its size on the screen rounded.
  const QSize Window = Layout.value(QStringLiteral("FormMain")).size();
  const int Slack = qCeil(Scale) - 1;
  ASSERT_TRUE(std::abs(Window.width() - Client.width()) <= Slack &&
              std::abs(Window.height() - Client.height()) <= Slack)
      << "the window as the program laid it out " << Describe(Window) << ", its inside on the screen "
      << Describe(Client.size());
}

QRect ProgramOnX::Placed(const char* Name) const {
  const auto Found = Layout.constFind(QLatin1String(Name));
  if (Found == Layout.cend()) {
    ADD_FAILURE() << "the program did not say where " << Name << " is";
    return {};
  }
  return Found->translated(Client.topLeft());
}

QRect ProgramOnX::FreeArea() const {
  const QRect Zoom = Placed("TrackBarUnit"), Across = Placed("ScrollBarYoko"), Down = Placed("ScrollBarTate");
  return QRect(QPoint(Zoom.right() + 1, Down.top()), QPoint(Down.left() - 1, Across.top() - 1));
}

void ProgramOnX::CheckFirstFrame() {
  const QRect Free = FreeArea();
  SCOPED_TRACE("free area " + Describe(Free));

  // A bitmap made before the window took its final size leaves the panel's background showing.
  const QRgb Corner = ColourAt(Shot, Free.right(), Free.bottom());
  EXPECT_TRUE(Corner == White || Corner == Silver)
      << "at the free area's bottom-right corner " << Hex(Corner).toStdString();

  // The x-axis runs along the whole canvas row and the y-axis down the whole column: to the pixel
  // where the program put the controls around the canvas.
  const QRect Canvas = CanvasFromMarks(Shot, Marks);
  EXPECT_EQ(Describe(Canvas), Describe(Free)) << "the canvas on the screen, against the free area";

  const QPoint Arm(Marks.ArmX, Marks.AxisY);
  EXPECT_EQ(Arm.x(), HomePixel(Canvas).x()) << "the arm's column";
  EXPECT_EQ(Arm.y(), HomePixel(Canvas).y()) << "the x-axis' row";

  EXPECT_EQ(Marks.ArmTop, Marks.AxisY - ArmAboveAxis);
  EXPECT_EQ(Marks.ArmBottom, Marks.AxisY + ArmBelowAxis);

  const QPoint Centre = Arm - QPoint(0, Unit);
  for (const QPoint Rim : {Centre + QPoint(0, -Unit), Centre + QPoint(-Unit, 0), Centre + QPoint(Unit, 0)})
    EXPECT_TRUE(ColourNear(Shot, Rim, Blue, 1)) << "no blue circle near " << Describe(Rim);
}

void ProgramOnX::QuitWithCloseButton() {
  const QPoint Button = Placed("ButtonClose").center();
  // No --sync: it waits for the pointer to leave where it was, forever if it is already there.
  // The X server handles the move before the click anyway, as both come over one connection.
  ASSERT_NO_FATAL_FAILURE(
      Xdotool({QStringLiteral("mousemove"), QString::number(Button.x()), QString::number(Button.y()),
               QStringLiteral("click"), QStringLiteral("1")}));
  ASSERT_TRUE(Program.WaitForExit(ExitTimeout))
      << "still running after a click on the close button at " << Describe(Button);
  EXPECT_EQ(Program.ExitStatus(), QProcess::NormalExit);
  EXPECT_EQ(Program.ExitCode(), 0);
}

void ProgramOnX::Xdotool(const QStringList& Arguments) {
  const TToolResult Result = RunTool(QStringLiteral("xdotool"), Arguments);
  ASSERT_TRUE(Result.Finished && Result.ExitCode == 0)
      << "xdotool " << Arguments.join(' ').toStdString() << ": " << Result.Errors.toStdString();
}

}  // namespace E2e
