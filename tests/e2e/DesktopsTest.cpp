// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The real program on the desktops its users run: stacking, tiling and minimal window managers on
// X11, none at all, and Wayland compositors. Under each, the canvas covers the free area of the
// picture panel at whatever size the desktop gave the window, and, where input can be sent, 描画
// draws the trace. Each case prints the window's size, the canvas's and how long after the first
// showing the canvas was made.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWindow>
#include <iostream>
#include <optional>
#include <string>

#include "ProgramOnX.h"
#include "StartupLog.h"
#include "SwaySession.h"
#include "WestonSession.h"

using namespace E2e;
using namespace std::chrono_literals;

namespace {

constexpr auto StartTimeout = 20s;
constexpr auto TraceTimeout = 30s;
// Red pixels of a traced path, away from the arm of the starting position: a run has begun.
constexpr int TracePixels = 100;

enum class TKind { X11, Weston, Sway };

struct TDesktop {
  const char* Name;
  TKind Kind;
  const char* Program;        // the X11 window manager; none if empty
  const char* Configuration;  // written to a file given to the window manager after "-c", if any
};

// Names the case in the test's output.
[[maybe_unused]] void PrintTo(const TDesktop& Desktop, std::ostream* Out) { *Out << Desktop.Name; }

// i3 without a configuration of the user's would ask for one in a window of its own.
constexpr const char* I3Configuration =
    "# i3 config file (v4)\n"
    "font pango:monospace 8\n"
    "bar {\n"
    "  position bottom\n"
    "}\n";

const TDesktop Desktops[] = {
    {"none", TKind::X11, "", nullptr},           {"twm", TKind::X11, "twm", nullptr},
    {"openbox", TKind::X11, "openbox", nullptr}, {"i3", TKind::X11, "i3", I3Configuration},
    {"icewm", TKind::X11, "icewm", nullptr},     {"awesome", TKind::X11, "awesome", nullptr},
    {"weston", TKind::Weston, "", nullptr},      {"sway", TKind::Sway, "", nullptr},
};

// Whether the window is a child of the root window, not of a window manager's frame.
bool OnRoot(const QString& Id) {
  const TToolResult Tree =
      RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Id, QStringLiteral("-tree")});
  return Tree.Finished && Tree.ExitCode == 0 &&
         QRegularExpression(QStringLiteral("Parent window id: 0x[0-9a-fA-F]+ \\(the root window\\)"))
             .match(Tree.Output)
             .hasMatch();
}

// Red pixels inside Canvas that are not on the arm's column (give or take a pixel).
int TracedPixels(const QImage& Shot, const QRect& Canvas, int ArmX) {
  int Count = 0;
  for (int Y = Canvas.top(); Y <= Canvas.bottom(); ++Y)
    for (int X = Canvas.left(); X <= Canvas.right(); ++X)
      if (std::abs(X - ArmX) > 1 && ColourAt(Shot, X, Y) == Red) ++Count;
  return Count;
}

class ProgramOnDesktop : public ProgramOnX, public ::testing::WithParamInterface<TDesktop> {
 protected:
  void TearDown() override {
    if (HasFailure()) {
      if (FWeston) std::cerr << "weston's log:\n" << FWeston->Log().toStdString() << '\n';
      if (FSway) std::cerr << "sway's output:\n" << FSway->Log().toStdString() << '\n';
      if (GetParam().Program[0] != '\0')
        std::cerr << GetParam().Program << "'s output:\n" << WindowManager.Output().toStdString() << '\n';
    }
    ProgramOnX::TearDown();
    FSway.reset();
    FWeston.reset();
  }

  // Starts the window manager and waits until it manages windows: one of the test's own, mapped
  // until it lies in a frame of the manager's, then withdrawn again, so that it does not share
  // the screen with the program (a tiling manager would give each half).
  void StartWindowManager() {
    const TDesktop& Desktop = GetParam();
    QStringList Arguments;
    if (Desktop.Configuration != nullptr) {
      QFile Config(FFiles.filePath(QStringLiteral("wm.config")));
      ASSERT_TRUE(Config.open(QIODevice::WriteOnly) && Config.write(Desktop.Configuration) >= 0);
      Arguments = {QStringLiteral("-c"), Config.fileName()};
    }
    if (QLatin1String(Desktop.Program) == QLatin1String("openbox"))
      Arguments = {QStringLiteral("--sm-disable")};
    const QString Error = WindowManager.Start(QLatin1String(Desktop.Program), Arguments);
    ASSERT_TRUE(Error.isEmpty()) << Error.toStdString();

    QWindow Probe;
    // A place of its own: twm would otherwise have the user place it, holding the X server meanwhile.
    Probe.setGeometry(0, 0, 40, 40);
    const QString Id = QStringLiteral("0x%1").arg(Probe.winId(), 0, 16);
    const bool Taken = PollUntil(StartTimeout, [&] {
      if (!WindowManager.Running()) return true;
      Probe.show();
      if (PollUntil(1s, [&] { return !OnRoot(Id); })) return true;
      Probe.hide();
      return false;
    });
    ASSERT_TRUE(WindowManager.Running()) << Desktop.Program << " ended:\n"
                                         << WindowManager.Output().toStdString();
    ASSERT_TRUE(Taken) << Desktop.Program << " did not manage a window";
    Probe.hide();
    ASSERT_TRUE(PollUntil(StartTimeout, [&] { return OnRoot(Id); }))
        << Desktop.Program << " did not let a window go";
  }

  // The program as a client of a Wayland desktop, with its start-up log in its output.
  void StartWaylandProgram(const QString& Runtime, const QString& Socket) {
    TScopedEnvironment Environment;
    Environment.Set("QT_QPA_PLATFORM", "wayland");
    Environment.Set("XDG_SESSION_TYPE", "wayland");
    Environment.Set("XDG_RUNTIME_DIR", QFile::encodeName(Runtime));
    Environment.Set("WAYLAND_DISPLAY", QFile::encodeName(Socket));
    const QString Error = Program.Start(QStringLiteral(TROCHOID_BINARY), {});
    ASSERT_TRUE(Error.isEmpty()) << Error.toStdString();
  }

  // Waits until the run that 描画 started has traced part of its path.
  template <class TLook>
  void ExpectTrace(TLook&& Look) {
    const QRect Canvas = CanvasFromMarks(Shot, Marks);
    int Traced = 0;
    PollUntil(TraceTimeout, [&] {
      if (!Program.Running()) return true;
      Shot = Look(nullptr);
      Traced = Shot.isNull() ? 0 : TracedPixels(Shot, Canvas, Marks.ArmX);
      return Traced >= TracePixels;
    });
    ASSERT_TRUE(Program.Running()) << "the program ended during the run with code " << Program.ExitCode();
    EXPECT_GE(Traced, TracePixels) << "red pixels off the starting arm in the canvas " << Describe(Canvas);
  }

  // What the program logged of its first showing, printed for the reader: the window's size, the
  // canvas's, and when it was made. The lines are read as the program writes them (StartupLog.h).
  void ReportFirstShowing() {
    const QString Log = Program.Output();
    const QList<qint64> Settled = Platform::ReadStartupLine(Platform::SettledLine, Log);
    const QList<qint64> Canvas = Platform::ReadStartupLine(Platform::CanvasLine, Log);
    ASSERT_TRUE(Settled.size() == 3 && Canvas.size() == 4) << "no start-up log in:\n" << Log.toStdString();
    auto Size = [](qint64 Width, qint64 Height) {
      return std::to_string(Width) + "x" + std::to_string(Height);
    };
    const std::string Window = Size(Settled[1], Settled[2]);
    const std::string Made = Size(Canvas[0], Canvas[1]);
    const QRect Free = FreeArea();
    EXPECT_EQ(Made, Size(Free.width(), Free.height()))
        << "the canvas the program made against the free area on the screen";
    std::cout << "[ desktop  ] " << GetParam().Name << ": window " << Window << ", canvas " << Made
              << ", made " << Settled[0] << " ms after the first showing\n";
    RecordProperty("window", Window);
    RecordProperty("canvas", Made);
    RecordProperty("settled_ms", std::to_string(Settled[0]));
  }

  void RunOnX11() {
    ASSERT_NO_FATAL_FAILURE(EnsureNoWindowManager());
    if (GetParam().Program[0] != '\0') {
      ASSERT_NO_FATAL_FAILURE(StartWindowManager());
    }
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(WaitForSettledFrame());
    CheckFirstFrame();
    ASSERT_NO_FATAL_FAILURE(ReportFirstShowing());

    const QPoint Draw = Placed("ButtonDraw").center();
    ASSERT_NO_FATAL_FAILURE(
        Xdotool({QStringLiteral("mousemove"), QString::number(Draw.x()), QString::number(Draw.y()),
                 QStringLiteral("click"), QStringLiteral("1")}));
    ExpectTrace([](QString*) { return GrabScreen(); });
    QuitWithCloseButton();
  }

  // Weston's headless desktop has no input devices: the picture is all there is to check.
  void RunOnWeston() {
    const QByteArray Socket = "trochoid-desktop-" + QByteArray::number(QCoreApplication::applicationPid());
    // Its screenshot tool finds it there.
    TScopedEnvironment Environment;
    Environment.Set("WAYLAND_DISPLAY", Socket);
    FWeston = std::make_unique<TWestonSession>(QString::fromLatin1(Socket), 1920, 1080);
    ASSERT_TRUE(FWeston->Running()) << FWeston->Error().toStdString();
    ASSERT_NO_FATAL_FAILURE(
        StartWaylandProgram(qEnvironmentVariable("XDG_RUNTIME_DIR"), QString::fromLatin1(Socket)));
    const int Panel = FWeston->PanelHeight();
    ASSERT_NO_FATAL_FAILURE(
        WaitForSettledScreen(Panel, [this](QString* Why) { return FWeston->Screenshot(Why); }));
    Client = MaximisedWindowInside(Shot, CanvasFromMarks(Shot, Marks), Panel);
    ASSERT_NO_FATAL_FAILURE(ReadLayout());
    CheckFirstFrame();
    ASSERT_NO_FATAL_FAILURE(ReportFirstShowing());
  }

  // Sway tiles the window and never grants "maximised"; keys reach it through a virtual keyboard.
  void RunOnSway() {
    FSway = std::make_unique<TSwaySession>(1920, 1080);
    ASSERT_TRUE(FSway->Running()) << FSway->Error().toStdString();
    ASSERT_NO_FATAL_FAILURE(StartWaylandProgram(FSway->RuntimeFolder(), FSway->Socket()));
    ASSERT_NO_FATAL_FAILURE(WaitForSettledScreen(0, [this](QString* Why) { return FSway->Screenshot(Why); }));
    const std::optional<QRect> Inside = FSway->WindowInside(Title);
    ASSERT_TRUE(Inside) << "sway does not know a window titled " << Title.toStdString();
    Client = *Inside;
    ASSERT_NO_FATAL_FAILURE(ReadLayout());
    CheckFirstFrame();
    ASSERT_NO_FATAL_FAILURE(ReportFirstShowing());

    // Enter presses 描画 wherever the focus is.
    ASSERT_TRUE(FSway->Key(QStringLiteral("Return")));
    ExpectTrace([this](QString* Why) { return FSway->Screenshot(Why); });
  }

  QTemporaryDir FFiles;
  std::unique_ptr<TWestonSession> FWeston;
  std::unique_ptr<TSwaySession> FSway;
};

TEST_P(ProgramOnDesktop, CanvasCoversTheFreeAreaAndDrawDrawsTheTrace) {
  switch (GetParam().Kind) {
    case TKind::X11:
      RunOnX11();
      break;
    case TKind::Weston:
      RunOnWeston();
      break;
    case TKind::Sway:
      RunOnSway();
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Desktops, ProgramOnDesktop, ::testing::ValuesIn(Desktops),
                         [](const ::testing::TestParamInfo<TDesktop>& Info) {
                           return std::string(Info.param.Name);
                         });

}  // namespace
