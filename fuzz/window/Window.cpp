// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The main window the target drives (see Window.h).
#include "Window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>

#include "MainFormU.h"
#include "Run.h"
#include "Timer.h"

namespace WindowFuzz {

namespace {
std::unique_ptr<MainFormU::TFormMain> Form;
QSize Maximised;
}  // namespace

MainFormU::TFormMain& MakeWindow() {
  MainFormU::Radius = MainFormU::PointDist = MainFormU::TotalAngle = MainFormU::Angle = MainFormU::ArcLength =
      0;
  Run.Held = Qt::NoButton;
  Form = std::make_unique<MainFormU::TFormMain>();
  Run.Form = Form.get();
  Form->Timer->SetManual(true);
  Form->show();
  // The canvas is made once the first showing is over, which takes a few passes of the event loop.
  QElapsedTimer Clock;
  Clock.start();
  while (Form->FImage == nullptr && Clock.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  if (Form->FImage == nullptr) Fail("the canvas was not made within 5 s of showing the window");
  Form->activateWindow();
  QCoreApplication::processEvents();
  Maximised = Form->size();
  return *Form;
}

void DestroyWindow() {
  Form.reset();
  Run.Form = nullptr;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

QSize MaximisedSize() { return Maximised; }

}  // namespace WindowFuzz
