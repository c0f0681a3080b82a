// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "SwaySession.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace E2e {

using namespace std::chrono_literals;

namespace {

constexpr auto StartTimeout = 20s;
constexpr auto ToolTimeout = 10s;

// Tiling as sway does out of the box, with its bar at the top; no Xwayland, as the program is a
// Wayland client here.
QString Configuration(int Width, int Height) {
  return QStringLiteral(
             "xwayland disable\n"
             "output * bg #%1 solid_color\n"
             "output * mode %2x%3\n"
             "bar {\n"
             "  position top\n"
             "}\n")
      .arg(DesktopBackground, 6, 16, QLatin1Char('0'))
      .arg(Width)
      .arg(Height);
}

// A user id that no account of this machine has: sway's own, under root.
uid_t UnusedId() {
  uid_t Id = 64200;
  while (getpwuid(Id) != nullptr) ++Id;
  return Id;
}

// The node of the tree whose name is Title, searched depth first.
std::optional<QJsonObject> FindNode(const QJsonObject& Node, const QString& Title) {
  if (Node.value(QLatin1String("name")).toString() == Title) return Node;
  for (const char* Children : {"nodes", "floating_nodes"})
    for (const QJsonValue& Child : Node.value(QLatin1String(Children)).toArray())
      if (std::optional<QJsonObject> Found = FindNode(Child.toObject(), Title)) return Found;
  return std::nullopt;
}

QRect RectOf(const QJsonObject& Rect) {
  return {Rect.value(QLatin1String("x")).toInt(), Rect.value(QLatin1String("y")).toInt(),
          Rect.value(QLatin1String("width")).toInt(), Rect.value(QLatin1String("height")).toInt()};
}

}  // namespace

TSwaySession::TSwaySession(int Width, int Height) {
  const QDir Files(FFiles.path());
  if (!FFiles.isValid() || !Files.mkdir(QStringLiteral("runtime")) || !Files.mkdir(QStringLiteral("home")) ||
      !Files.mkdir(QStringLiteral("shots"))) {
    FError = QStringLiteral("no temporary folder for sway");
    return;
  }
  FRuntime = Files.filePath(QStringLiteral("runtime"));
  const QString Home = Files.filePath(QStringLiteral("home"));
  QFile Config(Files.filePath(QStringLiteral("sway.config")));
  if (!Config.open(QIODevice::WriteOnly) || Config.write(Configuration(Width, Height).toUtf8()) < 0) {
    FError = QStringLiteral("cannot write %1").arg(Config.fileName());
    return;
  }
  Config.close();
  // Everyone may read the configuration and pass through the temporary folder; the runtime folder
  // is sway's alone, as a Wayland runtime folder must be.
  QFile::setPermissions(FFiles.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                           QFileDevice::ExeOther);
  QFile::setPermissions(Config.fileName(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
  QFile::setPermissions(FRuntime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

  QString Program = QStringLiteral("sway");
  QStringList Arguments = {QStringLiteral("--config"), Config.fileName()};
  if (geteuid() == 0) {
    const uid_t Id = UnusedId();
    for (const QString& Folder : {FRuntime, Home})
      if (chown(QFile::encodeName(Folder).constData(), Id, Id) != 0) {
        FError = QStringLiteral("cannot hand %1 to user id %2").arg(Folder).arg(Id);
        return;
      }
    // The parent's death signal goes with the change of user; setpriv sets it again after.
    Arguments = QStringList{QStringLiteral("--reuid=%1").arg(Id), QStringLiteral("--regid=%1").arg(Id),
                            QStringLiteral("--clear-groups"), QStringLiteral("--pdeathsig=KILL"), Program} +
                Arguments;
    Program = QStringLiteral("setpriv");
  }

  {
    // Only for sway's process: the test's own environment stays as it is.
    TScopedEnvironment Environment;
    Environment.Set("XDG_RUNTIME_DIR", QFile::encodeName(FRuntime));
    Environment.Set("HOME", QFile::encodeName(Home));
    Environment.Set("WLR_BACKENDS", "headless");
    Environment.Set("WLR_LIBINPUT_NO_DEVICES", "1");
    Environment.Set("WLR_RENDERER", "pixman");
    Environment.Unset("WAYLAND_DISPLAY");
    FError = FSway.Start(Program, Arguments);
  }
  if (FError.isEmpty() && !WaitForDesktop())
    FError = QStringLiteral("sway did not show its desktop:\n%1").arg(FSway.Output());
}

TSwaySession::~TSwaySession() { FSway.Stop(); }

// Ready once it answers on its socket with its output at the screen's size, and the bar is drawn:
// a window shown earlier could take the place the bar takes later.
bool TSwaySession::WaitForDesktop() {
  const QDir Runtime(FRuntime);
  return PollUntil(StartTimeout,
                   [&] {
                     if (!FSway.Running()) return true;
                     const QStringList Sockets =
                         Runtime.entryList({QStringLiteral("wayland-*")}, QDir::System)
                             .filter(QRegularExpression(QStringLiteral("^wayland-\\d+$")));
                     if (Sockets.isEmpty()) return false;
                     FSocket = Sockets.front();
                     const TToolResult Bars = Run(QStringLiteral("swaymsg"),
                                                  {QStringLiteral("-t"), QStringLiteral("get_bar_config")});
                     if (!Bars.Finished || Bars.ExitCode != 0) return false;
                     const QImage Shot = Screenshot();
                     return !Shot.isNull() && (Shot.pixel(0, 0) & 0xFFFFFF) != DesktopBackground &&
                            (Shot.pixel(0, Shot.height() - 1) & 0xFFFFFF) == DesktopBackground;
                   }) &&
         FSway.Running();
}

TToolResult TSwaySession::Run(const QString& Program, const QStringList& Arguments) const {
  TScopedEnvironment Environment;
  Environment.Set("XDG_RUNTIME_DIR", QFile::encodeName(FRuntime));
  Environment.Set("WAYLAND_DISPLAY", QFile::encodeName(FSocket));
  const QStringList Ipc = QDir(FRuntime).entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
  if (!Ipc.isEmpty()) Environment.Set("SWAYSOCK", QFile::encodeName(QDir(FRuntime).filePath(Ipc.front())));
  return RunTool(Program, Arguments, ToolTimeout);
}

QImage TSwaySession::Screenshot(QString* Why) const {
  const QString File = QDir(FFiles.path()).filePath(QStringLiteral("shots/screen.png"));
  QFile::remove(File);
  const TToolResult Grim = Run(QStringLiteral("grim"), {File});
  QImage Shot;
  if (Grim.Finished && Grim.ExitCode == 0) Shot.load(File);
  if (Shot.isNull() && Why != nullptr) *Why = QStringLiteral("grim: %1").arg(Grim.Errors);
  return Shot.isNull() ? Shot : Shot.convertToFormat(QImage::Format_RGB32);
}

std::optional<QRect> TSwaySession::WindowInside(const QString& Title) const {
  const TToolResult Tree = Run(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")});
  if (!Tree.Finished || Tree.ExitCode != 0) return std::nullopt;
  const std::optional<QJsonObject> Node =
      FindNode(QJsonDocument::fromJson(Tree.Output.toUtf8()).object(), Title);
  if (!Node) return std::nullopt;
  // The window's place inside its container, which also holds the title bar and the borders.
  const QRect Container = RectOf(Node->value(QLatin1String("rect")).toObject());
  const QRect Inside = RectOf(Node->value(QLatin1String("window_rect")).toObject());
  return Inside.translated(Container.topLeft());
}

bool TSwaySession::Key(const QString& Name) const {
  // The virtual keyboard must be known to the window before its key comes, or the key is lost.
  const TToolResult Typed = Run(QStringLiteral("wtype"),
                                {QStringLiteral("-s"), QStringLiteral("1000"), QStringLiteral("-k"), Name});
  return Typed.Finished && Typed.ExitCode == 0;
}

}  // namespace E2e
