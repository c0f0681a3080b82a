// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Qt's raster engine cuts a large fill, image conversion or scaling into parts, hands them to a
// thread pool and waits until they are done. Here the window paints after nearly every action,
// with a fuzzing process on each core: the GUI thread only waits, and the hand-offs (a futex wake
// and wait per part, and the switches between threads) took about a sixth of every input's time.
// So those parts run right there, in the same order and to the same pixels.
//
// Qt 6.6 gave Qt Gui a pool of its own, which QT_NO_GUI_THREADPOOL switches off. Before it, the
// parts went to the global pool, through QThreadPool::start(std::function): this file defines that
// function, and the executable exports it (Targets.cmake), so that it takes the place of Qt's. It
// runs the global pool's work that the GUI thread starts, and hands everything else to Qt's own.
#include "CallingThreadPool.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)

#include <QImage>
#include <filesystem>
#include <iterator>

namespace {

// The threads of this process: Qt's pool keeps the threads it started for half a minute.
long ThreadCount() {
  std::error_code Error;
  const std::filesystem::directory_iterator Tasks("/proc/self/task", Error);
  return Error ? -1 : static_cast<long>(std::distance(Tasks, std::filesystem::directory_iterator()));
}

}  // namespace

namespace WindowFuzz {

// Qt reads it once, when it first wants the pool.
void KeepPoolWorkOnCallingThread() { qputenv("QT_NO_GUI_THREADPOOL", "1"); }

bool PoolWorkStaysOnCallingThread() {
  // A conversion and a smooth scaling large enough to be cut into parts; no thread may start.
  const long Before = ThreadCount();
  QImage Image(1024, 1024, QImage::Format_ARGB32);
  Image.fill(Qt::red);
  const QImage Converted = Image.convertToFormat(QImage::Format_RGB888);
  const QImage Scaled = Image.scaled(1500, 1500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return Before > 0 && !Converted.isNull() && !Scaled.isNull() && ThreadCount() == Before;
}

}  // namespace WindowFuzz

#else

#include <dlfcn.h>

#include <functional>
#include <utility>

namespace {
using TStart = void (*)(QThreadPool*, std::function<void()>, int);
constexpr const char* kStart =
    "_ZN11QThreadPool5startESt8functionIFvvEEi";  // QThreadPool::start(std::function, int)
}  // namespace

void QThreadPool::start(std::function<void()> FunctionToRun, int Priority) {
  const QCoreApplication* App = QCoreApplication::instance();
  if (App != nullptr && QThread::currentThread() == App->thread() && this == QThreadPool::globalInstance()) {
    FunctionToRun();
    return;
  }
  static const auto QtStart = reinterpret_cast<TStart>(dlsym(RTLD_NEXT, kStart));
  QtStart(this, std::move(FunctionToRun), Priority);
}

namespace WindowFuzz {

void KeepPoolWorkOnCallingThread() {}

bool PoolWorkStaysOnCallingThread() {
  // The definition that Qt's libraries find, as the dynamic linker resolves their calls.
  const auto Start = reinterpret_cast<TStart>(dlsym(RTLD_DEFAULT, kStart));
  if (Start == nullptr) return false;
  const QThread* RanOn = nullptr;
  Start(
      QThreadPool::globalInstance(), [&RanOn] { RanOn = QThread::currentThread(); }, 0);
  QThreadPool::globalInstance()->waitForDone();
  return RanOn == QThread::currentThread();
}

}  // namespace WindowFuzz

#endif
