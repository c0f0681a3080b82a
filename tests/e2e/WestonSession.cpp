// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "WestonSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "FrameAnalysis.h"

namespace E2e {

using namespace std::chrono_literals;

namespace {

constexpr auto StartTimeout = 20s;
constexpr auto ShotTimeout = 10s;

// The options changed between weston releases (Debian 12 has weston 10, Debian 13 weston 14):
// the renderer became --renderer=pixman, and the backend lost its ".so" name.
QStringList DesktopOptions() {
  const TToolResult Help = RunTool(QStringLiteral("weston"), {QStringLiteral("--help")});
  const QString Text = Help.Output + Help.Errors;
  return {Text.contains(QLatin1String("headless-backend.so"))
              ? QStringLiteral("--backend=headless-backend.so")
              : QStringLiteral("--backend=headless"),
          Text.contains(QLatin1String("--renderer")) ? QStringLiteral("--renderer=pixman")
                                                     : QStringLiteral("--use-pixman")};
}

// A plain desktop colour (no picture), the panel at the top, no screen lock.
QString Configuration() {
  return QStringLiteral(
             "[core]\n"
             "idle-time=0\n"
             "[shell]\n"
             "background-color=0xff%1\n"
             "background-image=\n"
             "panel-position=top\n"
             "locking=false\n")
      .arg(DesktopBackground, 6, 16, QLatin1Char('0'));
}

TWestonSession* TheDesktop = nullptr;

// The first pixel from Start in steps of Step whose colour is not that of Start (the last pixel
// of the screen if there is none).
QPoint FirstOther(const QImage& Shot, QPoint Start, QPoint Step) {
  const QRgb Colour = ColourAt(Shot, Start.x(), Start.y());
  QPoint Point = Start;
  while (Shot.rect().contains(Point + Step) && ColourAt(Shot, Point.x(), Point.y()) == Colour) Point += Step;
  return Point;
}

}  // namespace

QRect MaximisedWindowInside(const QImage& Shot, const QRect& Canvas, int PanelHeight) {
  const int Row = Canvas.center().y(), Column = Canvas.left() + Canvas.width() / 4;
  const int Right = Shot.width() - 1, Bottom = Shot.height() - 1;
  return {
      QPoint(FirstOther(Shot, {0, Row}, {1, 0}).x(), FirstOther(Shot, {Column, PanelHeight}, {0, 1}).y()),
      QPoint(FirstOther(Shot, {Right, Row}, {-1, 0}).x(), FirstOther(Shot, {Column, Bottom}, {0, -1}).y())};
}

void SetDesktop(TWestonSession* Desktop) { TheDesktop = Desktop; }

TWestonSession& Desktop() { return *TheDesktop; }

TWestonSession::TWestonSession(const QString& Socket, int Width, int Height, int Scale) {
  if (!FFiles.isValid() || !QDir(FFiles.path()).mkdir(QStringLiteral("shots"))) {
    FError = QStringLiteral("no temporary folder for weston");
    return;
  }
  QFile Config(FFiles.filePath(QStringLiteral("weston.ini")));
  if (!Config.open(QIODevice::WriteOnly) || Config.write(Configuration().toUtf8()) < 0) {
    FError = QStringLiteral("cannot write %1").arg(Config.fileName());
    return;
  }
  Config.close();

  const QStringList Arguments =
      DesktopOptions() +
      QStringList{QStringLiteral("--width=%1").arg(Width / Scale),
                  QStringLiteral("--height=%1").arg(Height / Scale),
                  QStringLiteral("--scale=%1").arg(Scale),
                  QStringLiteral("--socket=%1").arg(Socket),
                  QStringLiteral("--config=%1").arg(Config.fileName()),
                  QStringLiteral("--log=%1").arg(FFiles.filePath(QStringLiteral("weston.log"))),
                  QStringLiteral("--debug")};
  FError = FWeston.Start(QStringLiteral("weston"), Arguments);
  if (FError.isEmpty() && !WaitForDesktop(Socket))
    FError = QStringLiteral("weston %1 did not show its desktop:\n%2\n%3")
                 .arg(Arguments.join(QLatin1Char(' ')), FWeston.Output(), Log());
}

TWestonSession::~TWestonSession() { FWeston.Stop(); }

// Ready once the socket is there and the shell has drawn the desktop and its panel: a window
// shown earlier could be maximised over the place the panel takes later.
bool TWestonSession::WaitForDesktop(const QString& Socket) {
  const QString Path = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(Socket);
  return PollUntil(StartTimeout,
                   [&] {
                     if (!FWeston.Running()) return true;
                     if (!QFileInfo::exists(Path)) return false;
                     const QImage Shot = Screenshot();
                     if (Shot.isNull() || (Shot.pixel(0, Shot.height() - 1) & 0xFFFFFF) != DesktopBackground)
                       return false;
                     int Rows = 0;
                     while (Rows < Shot.height() &&
                            (Shot.pixel(Shot.width() / 2, Rows) & 0xFFFFFF) != DesktopBackground)
                       ++Rows;
                     FPanelHeight = Rows;
                     return Rows > 0 && Rows < Shot.height() / 4;
                   }) &&
         FWeston.Running();
}

QImage TWestonSession::Screenshot(QString* Why) {
  QDir Shots(FFiles.filePath(QStringLiteral("shots")));
  for (const QString& Old : Shots.entryList({QStringLiteral("*.png")}, QDir::Files)) Shots.remove(Old);
  // The tool writes a dated file into the current folder, or the pictures folder where it knows one.
  TScopedEnvironment Environment;
  Environment.Set("XDG_PICTURES_DIR", QFile::encodeName(Shots.path()));
  const TToolResult Tool = RunTool(QStringLiteral("weston-screenshooter"), {}, ShotTimeout, Shots.path());
  const QStringList Files = Shots.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Time);
  if (!Tool.Finished || Tool.ExitCode != 0 || Files.isEmpty()) {
    if (Why != nullptr) *Why = QStringLiteral("weston-screenshooter: %1 %2").arg(Tool.Errors, Tool.Output);
    return {};
  }
  return QImage(Shots.filePath(Files.front())).convertToFormat(QImage::Format_RGB32);
}

QString TWestonSession::Log() const {
  QFile File(FFiles.filePath(QStringLiteral("weston.log")));
  return File.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(File.readAll()) : QString();
}

}  // namespace E2e
