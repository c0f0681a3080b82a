// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The whole window: the input becomes a sequence of user actions on the real main window
// (offscreen): mouse presses, moves and releases anywhere, keys, typed texts, resizes, timer ticks
// and pauses. Mouse and keys go through the window as the platform delivers real input, so that
// Qt routes them as it does for a user (the pressed control keeps the mouse until every button is
// up, keys go to the focused control, the window's key preview sees them first).
//
// A report opens a stand-in for the modal error box: a real application-modal window, so that Qt
// blocks the main window while it is open. It takes the next few actions of the input (how many,
// the input says): mouse and keys go to the box, never to the window; ticks, resizes and pauses go
// on as they do behind a real box, each as an action of its own. A context menu takes the next few
// actions too, as a user's clicks in it, and is closed when they are used up.
//
// The input's format is in Decoding.h, the properties checked in Properties.h. Each input starts
// from the same state: the window reset to a fresh one's (Window.h), a new run state; the timer
// ticks only when the input says.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QSet>
#include <QTemporaryFile>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CallingThreadPool.h"
#include "Driving.h"
#include "ErrorReport.h"
#include "FuzzReader.h"
#include "MainFormU.h"
#include "Properties.h"
#include "Run.h"
#include "Window.h"

namespace WindowFuzz {
namespace {

// Primitive actions per input, ticks included, so that every input stays fast.
constexpr int kMaxActions = 300;

QSet<QString> SeenMessages;  // Qt's messages printed during this input

// What the last input did: a digest of its trace, and the window's state after its actions.
std::string LastOutcome;

void MessageHandler(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
  if (Type == QtFatalMsg) {
    std::fprintf(stderr, "window: Qt fatal: %s\n", Str(Message).c_str());
    std::abort();
  }
  if (Tracing || !SeenMessages.contains(Message)) {
    SeenMessages.insert(Message);
    std::fprintf(stderr, "window: Qt says: %s\n", Str(Message).c_str());
  }
}

// A small screen: the maximised window, and so each frame it draws, stays small.
void UseSmallScreen() {
  static QTemporaryFile Config(QDir::tempPath() + QStringLiteral("/fuzz-window-screen-XXXXXX.json"));
  if (!Config.open()) return;
  Config.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 320, "height": 300,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  Config.flush();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + Config.fileName()).toUtf8());
}

}  // namespace

int Initialize(int* Argc, char*** Argv) {
  setenv("LC_ALL", "C", 1);
  std::setlocale(LC_ALL, "C");
  Tracing = qEnvironmentVariableIntValue("FUZZ_WINDOW_TRACE") != 0;
  qInstallMessageHandler(MessageHandler);
  UseSmallScreen();
  KeepPoolWorkOnCallingThread();
  // Lives as long as the process, and so does the window, reset after each input.
  auto* App = new QApplication(*Argc, *Argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QLocale::setDefault(QLocale(QLocale::English));
  WatchMenus(App);
  Platform::SetErrorReporter([](const QString& Message) { OpenBox(Message); });
  if (!PoolWorkStaysOnCallingThread()) {
    std::fprintf(stderr,
                 "window: Qt's thread pool runs the painting's parts on other threads; is "
                 "QThreadPool::start exported from the executable (Qt before 6.6), is "
                 "QT_NO_GUI_THREADPOOL still read (Qt 6.6 on)?\n");
    std::abort();
  }
  TheWindow();
  if (Tracing) std::fprintf(stderr, "window: a fresh window:\n%s", WindowState(true).c_str());
  return 0;
}

int RunInput(const std::uint8_t* Data, std::size_t Size) {
  TFuzzReader Reader(Data, Size);
  QElapsedTimer Clock;
  Clock.start();
  StartRun(Reader, TheWindow(), kMaxActions);

  while (true) {
    const std::optional<TAction> A = Next();
    if (!A) {
      if (Run.Form->isVisible()) break;
      // The window was closed (終了): a fresh program takes the rest of the input.
      Note("-- the window closed; a new one");
      ReopenWindow();
      if (Reader.Empty() && Run.Pending.empty()) break;
      continue;
    }
    Run.BoxAnswered = false;
    TActionScope Scope(KindName(A->Kind));
    Do(*A, FormWindow());
    QCoreApplication::processEvents();
    if (Run.BoxAnswered) ExpectNoPress("after a box was answered");
    if (Tracing) NotePress();
  }
  if (Tracing) std::fprintf(stderr, "window: sequence in %lld ms\n", Clock.restart());
  const std::string AfterTheActions = WindowState(false);
  AfterTheSequence();
  if (Tracing) std::fprintf(stderr, "window: final part in %lld ms\n", Clock.restart());
  ResetWindow();
  if (Tracing) std::fprintf(stderr, "window: reset in %lld ms\n", Clock.restart());
  char Digest[64];
  std::snprintf(Digest, sizeof Digest, "trace %016llx\n", static_cast<unsigned long long>(Run.TraceDigest));
  LastOutcome = Digest + AfterTheActions;
  // What the run holds goes now, so that an input gives back the memory it took: libFuzzer looks
  // for a leak after every input that did not.
  EndRun();
  SeenMessages.clear();
  return 0;
}

const char* Outcome() { return LastOutcome.c_str(); }

}  // namespace WindowFuzz

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) { return WindowFuzz::Initialize(Argc, Argv); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  return WindowFuzz::RunInput(Data, Size);
}

// For the replay of the kept inputs, which runs each twice in a row: the second run must do what
// the first did, from the window the first left.
extern "C" const char* FuzzReplayOutcome() { return WindowFuzz::Outcome(); }
