// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The processes of an end-to-end test and their environment: a private X server, background programs
// on it (a window manager, the program under test) and short-lived tools (xdotool, xwininfo, xprop,
// a compositor's screenshot tool). Each of them is stopped when its owner goes away, and dies with
// the test process if that is killed.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QProcess>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace E2e {

// The environment of this process, which every program of the tests inherits, made the same on
// every machine: none of the caller's settings listed in tests/e2e/CallerEnvironment.txt (desktop,
// display, session bus, locale, Qt's scaling and style), the C locale with UTF-8 (the program takes
// its decimal separator from the locale), the program's start-up log on, and an empty home folder
// of its own, with the XDG folders
// and a runtime folder in it, that is removed with this object (window managers, compositors and Qt
// read their settings there). Made before the first program starts; the test's main then says which
// display the programs use.
class TTestEnvironment {
 public:
  TTestEnvironment();
  TTestEnvironment(const TTestEnvironment&) = delete;
  TTestEnvironment& operator=(const TTestEnvironment&) = delete;

  bool Ready() const { return FError.isEmpty(); }
  const QString& Error() const { return FError; }

 private:
  QTemporaryDir FHome;
  QString FError;
};

// Sets environment variables for the programs started while it lives, and puts each back as it was
// after, unset again where it was unset.
class TScopedEnvironment {
 public:
  TScopedEnvironment() = default;
  ~TScopedEnvironment();
  TScopedEnvironment(const TScopedEnvironment&) = delete;
  TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

  void Set(const char* Name, const QByteArray& Value);
  void Unset(const char* Name);

 private:
  void Keep(const char* Name);

  struct TOld {
    const char* Name;
    bool WasSet;
    QByteArray Value;
  };
  std::vector<TOld> FOld;
};

// The colour the tests' desktops (weston, sway) fill their screen with: a plain fill, which no pixel
// of the program's window has.
inline constexpr QRgb DesktopBackground = 0x2050A0;

// Xvfb on a display number it picks itself (so it never collides with another X server).
class TXServer {
 public:
  TXServer(int Width, int Height);
  ~TXServer();
  TXServer(const TXServer&) = delete;
  TXServer& operator=(const TXServer&) = delete;

  bool Running() const { return FPid > 0 && FDisplay >= 0; }
  int Display() const { return FDisplay; }
  const QString& Error() const { return FError; }

 private:
  void Stop();

  pid_t FPid = -1;
  int FDisplay = -1;
  QString FError;
};

// A program running in the background; stopped (and waited for) on destruction.
class TChild {
 public:
  TChild() = default;
  ~TChild() { Stop(); }
  TChild(const TChild&) = delete;
  TChild& operator=(const TChild&) = delete;

  // Empty on success, otherwise why it did not start.
  QString Start(const QString& Program, const QStringList& Arguments);
  bool Running() const;
  qint64 Pid() const;
  // Waits at most Timeout for the program to end by itself; true if it ended.
  bool WaitForExit(std::chrono::milliseconds Timeout);
  // Valid once the program has ended.
  QProcess::ExitStatus ExitStatus() const;
  int ExitCode() const;
  // What the program wrote to stdout and stderr so far.
  QString Output();
  // Asks the program to end, then kills it if it does not; waits for it either way.
  void Stop();

 private:
  std::unique_ptr<QProcess> FProcess;
  QString FOutput;
};

struct TToolResult {
  bool Finished = false;  // false: it did not start, crashed, or ran out of time (and was killed)
  int ExitCode = -1;
  QString Output;  // stdout
  QString Errors;  // stderr
};

// Runs a tool to its end, bounded by Timeout, in WorkingDirectory if one is given, with this
// process's environment (a TScopedEnvironment adds to it). The one way the tests run a tool.
TToolResult RunTool(const QString& Program, const QStringList& Arguments,
                    std::chrono::milliseconds Timeout = std::chrono::seconds(10),
                    const QString& WorkingDirectory = QString());

// The inside of a window (without the window manager's frame), in screen coordinates.
std::optional<QRect> ClientGeometry(const QString& Window);

// The numbers of a CARDINAL property (xprop output "NAME(CARDINAL) = 1, 2, 3"); empty if unset.
QList<int> CardinalProperty(const QStringList& Target, const QString& Property);

// Handles the test's own X events, then waits a moment before the next poll.
void ProcessEventsBriefly();

// Polls Condition until it holds or Timeout passes.
template <class TCondition>
bool PollUntil(std::chrono::milliseconds Timeout, TCondition&& Condition) {
  const auto Deadline = std::chrono::steady_clock::now() + Timeout;
  for (;;) {
    if (Condition()) return true;
    if (std::chrono::steady_clock::now() >= Deadline) return false;
    ProcessEventsBriefly();
  }
}

}  // namespace E2e
