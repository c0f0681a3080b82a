// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "XSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "StartupLog.h"

// POSIX leaves this declaration to the program; TTestEnvironment walks the array to find the names
// that a trailing "*" stands for.
extern char** environ;

namespace E2e {

namespace {

using namespace std::chrono_literals;

// A child must not outlive the test process, even when that is killed (e.g. by a test timeout).
void DieWithParent(QProcess& Process) {
  // Taken before the fork and captured by value: inside the child getpid() would give the child's
  // own number, and the comparison below would be meaningless.
  const pid_t Parent = getpid();
  // The modifier runs in the child between fork and exec, so it may only make plain system calls:
  // no allocation, no Qt, no locks. The death signal set here stays in force across the exec.
  Process.setChildProcessModifier([Parent] {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != Parent) _exit(127);  // the parent died before the line above
  });
}

// Waits for a child of ours to end, at most Timeout; true if it was reaped.
bool Reap(pid_t Pid, std::chrono::milliseconds Timeout) {
  const auto Deadline = std::chrono::steady_clock::now() + Timeout;
  for (;;) {
    const pid_t Result = waitpid(Pid, nullptr, WNOHANG);
    // With WNOHANG the result is 0 while the child still runs. An error other than EINTR, such as
    // ECHILD, means there is nothing left to wait for, so it counts as reaped too.
    if (Result == Pid || (Result < 0 && errno != EINTR)) return true;
    if (std::chrono::steady_clock::now() >= Deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
}

}  // namespace

TTestEnvironment::TTestEnvironment()
    : FHome(QDir::temp().filePath(QStringLiteral("trochoid-e2e-home-XXXXXX"))) {
  if (!FHome.isValid()) {
    FError = QStringLiteral("no home folder for the tests: %1").arg(FHome.errorString());
    return;
  }
  // The caller's settings: one name a line, "#" starts a comment, a trailing "*" stands for every
  // name that starts so.
  QFile List(QStringLiteral(TROCHOID_CALLER_ENVIRONMENT));
  if (!List.open(QIODevice::ReadOnly | QIODevice::Text)) {
    FError = QStringLiteral("cannot read %1").arg(List.fileName());
    return;
  }
  // Names are gathered first and unset after the loop, because unsetting a variable changes the
  // very array that the walk over environ is reading.
  std::vector<QByteArray> Names;
  for (const QByteArray& Line : List.readAll().split('\n')) {
    const QByteArray Name = Line.trimmed();
    if (Name.isEmpty() || Name.startsWith('#')) continue;
    if (!Name.endsWith('*')) {
      Names.push_back(Name);
      continue;
    }
    // The entries of environ have the form NAME=value. For a line "QT_*" the prefix is "QT_", the
    // entry "QT_SCALE_FACTOR=2" matches, and the cut at "=" leaves "QT_SCALE_FACTOR".
    const QByteArray Prefix = Name.chopped(1);
    for (char** Entry = environ; *Entry != nullptr; ++Entry) {
      const QByteArray Variable(*Entry);
      if (Variable.startsWith(Prefix)) Names.push_back(Variable.left(Variable.indexOf('=')));
    }
  }
  // A name gathered twice is harmless, since unsetting an unset variable does nothing. This has to
  // come before the settings below, or a pattern in the list could remove them again.
  for (const QByteArray& Name : Names) qunsetenv(Name.constData());
  qputenv("LANG", "C.UTF-8");
  qputenv("LC_ALL", "C.UTF-8");
  // The program's start-up log, where it says how its first showing went and where it put its
  // controls, which the tests look for there.
  qputenv("QT_LOGGING_RULES", QByteArray(StartupLogName) + ".debug=true");

  const QDir Home(FHome.path());
  const QString Runtime = Home.filePath(QStringLiteral("runtime"));
  for (const QString& Folder :
       {QStringLiteral(".config"), QStringLiteral(".local/share"), QStringLiteral(".local/state"),
        QStringLiteral(".cache"), QStringLiteral("runtime")})
    if (!Home.mkpath(Folder)) {
      FError = QStringLiteral("cannot make %1 in the tests' home folder").arg(Folder);
      return;
    }
  // Qt accepts a runtime folder only when no one else may enter it.
  QFile::setPermissions(Runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("HOME", QFile::encodeName(Home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(Home.filePath(QStringLiteral(".config"))));
  qputenv("XDG_DATA_HOME", QFile::encodeName(Home.filePath(QStringLiteral(".local/share"))));
  qputenv("XDG_STATE_HOME", QFile::encodeName(Home.filePath(QStringLiteral(".local/state"))));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(Home.filePath(QStringLiteral(".cache"))));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Runtime));
}

TScopedEnvironment::~TScopedEnvironment() {
  // Undone backwards, so that a name set twice ends at its first state. If A was unset and is then
  // set to 1 and 2, FOld holds "unset" and "1"; going back restores 1 first and then unsets A.
  for (auto It = FOld.rbegin(); It != FOld.rend(); ++It)
    It->WasSet ? qputenv(It->Name, It->Value) : qunsetenv(It->Name);
}

void TScopedEnvironment::Keep(const char* Name) {
  // Only the pointer to the name is stored, so the name must outlive this object, as a string
  // literal does. WasSet is kept apart from the value because qgetenv gives an empty array both
  // for an unset variable and for an empty one.
  FOld.push_back({Name, qEnvironmentVariableIsSet(Name), qgetenv(Name)});
}

void TScopedEnvironment::Set(const char* Name, const QByteArray& Value) {
  Keep(Name);
  qputenv(Name, Value);
}

void TScopedEnvironment::Unset(const char* Name) {
  Keep(Name);
  qunsetenv(Name);
}

// ---------------------------------------------------------------------------------------------

void ProcessEventsBriefly() {
  // PollUntil calls this between two checks, so its condition is tried at most about 20 times a
  // second, and Qt objects see their pending events in between.
  QCoreApplication::processEvents();
  std::this_thread::sleep_for(50ms);
}

// ---------------------------------------------------------------------------------------------

TXServer::TXServer(int Width, int Height) {
  int Pipe[2];
  // Close-on-exec keeps both ends out of the programs that this process starts; the child below
  // lifts it for the write end alone.
  if (pipe2(Pipe, O_CLOEXEC) != 0) {
    FError = QStringLiteral("pipe failed");
    return;
  }
  // Everything the child needs is prepared before fork: the child only calls exec and the like.
  const std::string Fd = std::to_string(Pipe[1]);
  const std::string Screen = std::to_string(Width) + "x" + std::to_string(Height) + "x24";
  std::vector<std::string> Args = {"Xvfb",      "-displayfd", Fd,     "-screen", "0",       Screen,
                                   "-nolisten", "tcp",        "-dpi", "96",      "-noreset"};
  std::vector<char*> Argv;
  // Argv points into the strings of Args, so Args must not change from here until the exec. The
  // null pointer after the last argument is what execvp takes as the end.
  for (std::string& Arg : Args) Argv.push_back(Arg.data());
  Argv.push_back(nullptr);
  const pid_t Parent = getpid();

  const pid_t Pid = fork();
  if (Pid < 0) {
    close(Pipe[0]);
    close(Pipe[1]);
    FError = QStringLiteral("fork failed");
    return;
  }
  if (Pid == 0) {
    // The same guard as in DieWithParent, written out because this child is forked by hand and not
    // by a QProcess.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != Parent) _exit(127);
    fcntl(Pipe[1], F_SETFD, 0);  // the write end goes to Xvfb
    const int Null = open("/dev/null", O_RDWR);
    if (Null >= 0) {
      dup2(Null, STDIN_FILENO);
      dup2(Null, STDOUT_FILENO);
      dup2(Null, STDERR_FILENO);  // Xvfb's warnings about keymaps and fonts are noise here
    }
    execvp("Xvfb", Argv.data());
    // Reached only if the exec failed. _exit skips the exit handlers and buffers copied from the
    // parent, and ending the child closes its write end, which the parent reads as end of file.
    _exit(127);
  }
  FPid = Pid;
  // While the parent held its own write end open, the read below would never see end of file when
  // Xvfb fails, and would wait for the whole 20 seconds.
  close(Pipe[1]);

  // Xvfb writes the display number and a newline once it accepts connections; the pipe closes
  // early if it fails.
  std::string Text;
  const auto Deadline = std::chrono::steady_clock::now() + 20s;
  // The number may arrive in pieces. If "1" comes before "2\n", stopping at the first read would
  // give display 1 instead of 12, so only the newline ends the number.
  while (Text.find('\n') == std::string::npos) {
    // Worked out afresh in each round, so that interrupted or partial reads do not extend the 20
    // seconds.
    const auto Left =
        std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now());
    if (Left <= 0ms) break;
    pollfd Poll{Pipe[0], POLLIN, 0};
    const int Ready = poll(&Poll, 1, static_cast<int>(Left.count()));
    if (Ready < 0 && errno == EINTR) continue;
    if (Ready <= 0) break;
    char Buffer[32];
    const ssize_t Count = read(Pipe[0], Buffer, sizeof Buffer);
    if (Count < 0 && errno == EINTR) continue;
    if (Count <= 0) break;
    Text.append(Buffer, static_cast<std::size_t>(Count));
  }
  close(Pipe[0]);
  bool Ok = false;
  const int Number = QString::fromStdString(Text).trimmed().toInt(&Ok);
  if (!Ok || Text.find('\n') == std::string::npos) {
    FError = QStringLiteral("Xvfb did not report a display (is it installed?)");
    Stop();
    return;
  }
  FDisplay = Number;
}

TXServer::~TXServer() { Stop(); }

void TXServer::Stop() {
  // Lets Stop run again from the destructor after a failed start. It also keeps -1 away from kill,
  // which would signal every process this user may signal.
  if (FPid <= 0) return;
  kill(FPid, SIGTERM);
  // SIGTERM comes first so that Xvfb can remove its lock file and socket; SIGKILL follows only if
  // it has not ended after 10 seconds.
  if (!Reap(FPid, 10s)) {
    kill(FPid, SIGKILL);
    Reap(FPid, 10s);
  }
  FPid = -1;
}

// ---------------------------------------------------------------------------------------------

QString TChild::Start(const QString& Program, const QStringList& Arguments) {
  // Stop comes before the clearing, because it appends the old program's last output to FOutput.
  Stop();
  FOutput.clear();
  FProcess = std::make_unique<QProcess>();
  FProcess->setProcessChannelMode(QProcess::MergedChannels);
  DieWithParent(*FProcess);
  FProcess->start(Program, Arguments);
  if (!FProcess->waitForStarted(10000)) {
    const QString Why = FProcess->errorString();
    FProcess.reset();
    return QStringLiteral("%1 did not start: %2").arg(Program, Why);
  }
  return {};
}

// QProcess notices the end of a program only while events are handled or inside one of its waitFor
// calls, so a loop on Running needs something like ProcessEventsBriefly in it.
bool TChild::Running() const { return FProcess && FProcess->state() != QProcess::NotRunning; }

qint64 TChild::Pid() const { return FProcess ? FProcess->processId() : 0; }

bool TChild::WaitForExit(std::chrono::milliseconds Timeout) {
  if (!FProcess) return true;
  const auto Deadline = std::chrono::steady_clock::now() + Timeout;
  while (FProcess->state() != QProcess::NotRunning) {
    const auto Left =
        std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now());
    if (Left <= 0ms) return false;
    // Waits in slices of at most 200 ms, so that output is collected in between: a Timeout of 500
    // ms gives slices of about 200, 200 and 100.
    FProcess->waitForFinished(static_cast<int>(std::min<long long>(Left.count(), 200)));
    Output();  // keeps the pipe from filling up
  }
  return true;
}

QProcess::ExitStatus TChild::ExitStatus() const {
  // Without a process the answers are CrashExit and, below, -1, so that they cannot pass for a
  // normal end with code 0. This also holds after Stop, which drops the process.
  return FProcess ? FProcess->exitStatus() : QProcess::CrashExit;
}

int TChild::ExitCode() const { return FProcess ? FProcess->exitCode() : -1; }

QString TChild::Output() {
  // readAll hands over only what is new since the last call; FOutput gathers it, so each call
  // returns the whole text so far.
  if (FProcess) FOutput += QString::fromLocal8Bit(FProcess->readAll());
  return FOutput;
}

void TChild::Stop() {
  if (!FProcess) return;
  if (FProcess->state() != QProcess::NotRunning) {
    FProcess->terminate();
    if (!FProcess->waitForFinished(5000)) {
      FProcess->kill();
      FProcess->waitForFinished(5000);
    }
  }
  // Collects what is left before the process object goes, so that Output still works after Stop.
  Output();
  FProcess.reset();
}

// ---------------------------------------------------------------------------------------------

TToolResult RunTool(const QString& Program, const QStringList& Arguments, std::chrono::milliseconds Timeout,
                    const QString& WorkingDirectory) {
  TToolResult Result;
  QProcess Process;
  DieWithParent(Process);
  if (!WorkingDirectory.isEmpty()) Process.setWorkingDirectory(WorkingDirectory);
  Process.start(Program, Arguments);
  if (!Process.waitForStarted(static_cast<int>(Timeout.count()))) {
    Result.Errors = Process.errorString();
    return Result;
  }
  if (!Process.waitForFinished(static_cast<int>(Timeout.count()))) {
    Process.kill();
    Process.waitForFinished(5000);
    Result.Errors = QStringLiteral("%1 ran out of time").arg(Program);
    return Result;
  }
  // A crash leaves Finished false, while a tool that reports failure has Finished true and a code
  // other than 0. Callers therefore check both.
  Result.Finished = Process.exitStatus() == QProcess::NormalExit;
  Result.ExitCode = Process.exitCode();
  Result.Output = QString::fromLocal8Bit(Process.readAllStandardOutput());
  Result.Errors = QString::fromLocal8Bit(Process.readAllStandardError());
  return Result;
}

std::optional<QRect> ClientGeometry(const QString& Window) {
  const TToolResult Info = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Window});
  if (!Info.Finished || Info.ExitCode != 0) return std::nullopt;
  auto Field = [&Info](const char* Name) -> std::optional<int> {
    // The pattern must fill a whole line, so "Width" does not match within "Border width: 0". The
    // optional minus sign allows for a window that reaches past the left or top edge of the
    // screen.
    const QRegularExpression Pattern(QStringLiteral("^\\s*%1:\\s*(-?\\d+)\\s*$").arg(QLatin1String(Name)),
                                     QRegularExpression::MultilineOption);
    const QRegularExpressionMatch Match = Pattern.match(Info.Output);
    if (!Match.hasMatch()) return std::nullopt;
    return Match.captured(1).toInt();
  };
  const auto X = Field("Absolute upper-left X"), Y = Field("Absolute upper-left Y");
  const auto W = Field("Width"), H = Field("Height");
  if (!X || !Y || !W || !H) return std::nullopt;
  return QRect(*X, *Y, *W, *H);
}

QList<int> CardinalProperty(const QStringList& Target, const QString& Property) {
  const TToolResult Info = RunTool(QStringLiteral("xprop"), Target + QStringList{Property});
  QList<int> Numbers;
  if (!Info.Finished || Info.ExitCode != 0) return Numbers;
  const qsizetype Equals = Info.Output.indexOf(QLatin1Char('='));
  // The name has to open the output as well, so that an equals sign in some other message is not
  // taken for a value.
  if (!Info.Output.startsWith(Property) || Equals < 0) return Numbers;  // "not found." and the like
  // For "NAME(CARDINAL) = 1, 2, 3" the text after "=" splits into " 1", " 2" and " 3\n"; trimming
  // removes the blanks and the newline.
  for (const QString& Part : Info.Output.mid(Equals + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool Ok = false;
    const int Number = Part.trimmed().toInt(&Ok);
    // One part that is not a number empties the whole result, since a shortened list would shift
    // the meaning of the positions after it.
    if (!Ok) return {};
    Numbers.append(Number);
  }
  return Numbers;
}

}  // namespace E2e
