// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Qt's raster engine cuts a large fill, image conversion or scaling into parts, hands them to the
// global thread pool and waits until they are done. Here the window paints after nearly every
// action, with a fuzzing process on each core: the GUI thread only waits, and the hand-offs (a
// futex wake and wait per part, and the switches between threads) took about a sixth of every
// input's time. So the global pool's work that the GUI thread starts runs right there, in the same
// order and to the same pixels; everything else goes to Qt's own start(). This definition takes the
// place of Qt's because the executable exports it (Targets.cmake), and Initialize() checks that.
#include "CallingThreadPool.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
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
