// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The properties the window target checks (see Properties.h).
#include "Properties.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QTest>
#include <numbers>

#include "Aiming.h"
#include "Driving.h"
#include "Edit.h"
#include "MainFormU.h"
#include "Run.h"
#include "SliderPeek.h"
#include "Timer.h"
#include "Window.h"

namespace WindowFuzz {

namespace {

using MainFormU::TFormMain;

// Ticks after the sequence: a storm of reports shows at the second; a run that a failing tick did
// not end shows at the first tick after it.
constexpr int kIdleTicks = 4;
// The run with 1, 1, 1 is ticked through its first frame and, after a jump to its last step, to
// its end. The frames in between draw the same picture at the angles in between (the canvas
// target fuzzes the drawing itself); drawing all 126 of them would take most of the time of every
// input.
constexpr int kEndTicks = 4;

std::string PressInProgress(bool RepeatOnly) {
  TFormMain* Form = Run.Form;
  for (const QAbstractSlider* S : Form->findChildren<QAbstractSlider*>()) {
    if (TSliderPeek::Repeat(S) != QAbstractSlider::SliderNoAction)
      return Str(S->objectName()) + " repeats an action (" + std::to_string(TSliderPeek::Repeat(S)) + ")";
    if (S->isSliderDown() && !RepeatOnly) return Str(S->objectName()) + " has its slider down";
  }
  if (RepeatOnly) return {};
  for (const QAbstractButton* B : Form->findChildren<QAbstractButton*>())
    if (B->isDown()) return Str(B->objectName()) + " is down";
  if (Form->FDragging) return "the canvas keeps its drag";
  return {};
}

// A top-level action of the final part, where no input is left for boxes.
template <class F>
void Final(const char* What, F&& Action) {
  Note("%s", What);
  Run.BoxAnswered = false;
  TActionScope Scope(What);
  Action();
  QCoreApplication::processEvents();
  if (Run.BoxAnswered) ExpectNoPress((std::string("after a box was answered (") + What + ")").c_str());
}

void MoveTo(QWidget* W) {
  Run.Pointer = W->mapTo(Run.Form, W->rect().center());
  Note("  at (%d, %d) on %s", Run.Pointer.x(), Run.Pointer.y(), WidgetAt(Run.Pointer).c_str());
  SendMouse(TKind::Move, Qt::NoButton, {}, Run.Pointer);
}

void Click() {
  SendMouse(TKind::Press, Qt::LeftButton, {}, Run.Pointer);
  SendMouse(TKind::Release, Qt::LeftButton, {}, Run.Pointer);
}

void Type(const char* Text) {
  for (const char* C = Text; *C; ++C)
    QTest::sendKeyEvent(QTest::Click, FormWindow(), static_cast<Qt::Key>(*C), QString(QChar(*C)), {});
}

// One period of the timer runs out; fails on a report.
void FinalTick(const char* What) {
  TActionScope Scope(What);
  Run.Form->Timer->Fire();
  if (Scope.Reports() > 0) Fail(std::string("a tick of the run with 1, 1, 1 reported (") + What + ")");
}

void RunOneOneOne() {
  TFormMain* Form = Run.Form;
  Final("move to EditNagasa", [] { MoveTo(Run.Form->EditNagasa); });
  Final("click EditNagasa", [] { Click(); });
  Final("move to EditHankei", [] { MoveTo(Run.Form->EditHankei); });
  Final("click EditHankei", [] { Click(); });
  if (!Form->EditHankei->text().isEmpty()) Fail("EditHankei was not emptied when entered");
  Final("type 1", [] { Type("1"); });
  Final("move to EditCP", [] { MoveTo(Run.Form->EditCP); });
  Final("click EditCP", [] { Click(); });
  Final("type 1", [] { Type("1"); });
  Final("move to EditKai", [] { MoveTo(Run.Form->EditKai); });
  Final("click EditKai", [] { Click(); });
  Final("type 1", [] { Type("1"); });
  Final("Enter",
        [] { QTest::sendKeyEvent(QTest::Click, FormWindow(), Qt::Key_Return, QStringLiteral("\r"), {}); });
  if (!Form->Timer->Enabled()) Fail("Enter with 1, 1, 1 did not start a run");
  if (MainFormU::TotalAngle != 2 * std::numbers::pi || MainFormU::Angle != 0)
    Fail("the run with 1, 1, 1 does not go from 0 to 2π");
  FinalTick("the first frame");
  if (!Form->Timer->Enabled()) Fail("the run with 1, 1, 1 ended after its first tick");
  // Its last step, which draws the frame just before the end and then the one at the end.
  MainFormU::Angle = MainFormU::TotalAngle - 0.01;
  int Ticks = 0;
  for (; Ticks < kEndTicks && Form->Timer->Enabled(); ++Ticks) FinalTick("the end");
  if (Form->Timer->Enabled()) Fail("the run with 1, 1, 1 did not end");
  if (Ticks != 1) Fail("the run with 1, 1, 1 took " + std::to_string(Ticks) + " ticks for its last step");
  if (Form->EditNagasa->text() != QStringLiteral("8.0000"))
    Fail("the run with 1, 1, 1 ended with \"" + Str(Form->EditNagasa->text()) + "\", not 8.0000");
  Note("final run: length %s", Form->EditNagasa->text().toUtf8().constData());
}

}  // namespace

void ExpectNoPress(const char* When, bool RepeatOnly) {
  const std::string Press = PressInProgress(RepeatOnly);
  if (!Press.empty()) Fail(std::string(When) + ": " + Press);
}

void NotePress() {
  const std::string Press = PressInProgress(false);
  if (!Press.empty()) Note("  (%s)", Press.c_str());
}

void AfterTheSequence() {
  Note("-- after the sequence");
  Run.Clock = std::max(Run.Clock, kFinalClock);
  while (QApplication::activePopupWidget() != nullptr) DriveMenu();
  for (const Qt::MouseButton B :
       {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton})
    if (Run.Held & B) Final("release a held button", [B] { SendMouse(TKind::Release, B, {}, Run.Pointer); });
  if (!Run.Form->isVisible()) {
    // That release was a click on 終了: what follows is a fresh program's.
    Note("-- the window closed; a new one");
    ReopenWindow();
  }
  GiveBackActivation();
  TFormMain* Form = Run.Form;
  // A step that repeats with no button held would go on for ever (a stream of boxes, if a box
  // holds a bad number); the ticks below cannot see it, as it runs on real time.
  ExpectNoPress("with every button released", true);

  // No storm outlives its action: only a failing frame may report, and it ends the run.
  int Reports = 0;
  for (int I = 0; I < kIdleTicks && Form->Timer->Enabled(); ++I) {
    TActionScope Scope("idle tick");
    Form->Timer->Fire();
    if (Scope.Reports() > 0) {
      ++Reports;
      if (Form->Timer->Enabled()) Fail("a tick after the sequence reported and the run goes on");
    }
    QCoreApplication::processEvents();
  }
  {
    TActionScope Scope("events after the sequence");
    for (int I = 0; I < 4; ++I) QCoreApplication::processEvents();
    if (Scope.Reports() > 0) Fail("a report after the sequence, with no action and no tick");
  }
  if (Reports > 1) Fail("more than one report from the ticks after the sequence");

  // The program is never left stuck: a fresh run with 1, 1, 1 gives the known length.
  // The window shows the whole of its controls again, maximised as at the start (restored first:
  // a maximised window that was given another size takes the screen again only from the restored
  // state).
  if (!Form->isMaximized() || Form->size() != MaximisedSize()) {
    Final("restore the window", [] { Run.Form->showNormal(); });
    Final("maximise the window", [] {
      Run.Form->showMaximized();
      Run.Form->activateWindow();
    });
  }
  for (const QWidget* Box : {Form->EditHankei, Form->EditCP, Form->EditKai, Form->EditNagasa}) {
    const QPoint Centre = Box->mapTo(Form, Box->rect().center());
    if (!Form->rect().contains(Centre))
      Fail("the maximised window (" + std::to_string(Form->width()) + "x" + std::to_string(Form->height()) +
           ", state " + std::to_string(Form->windowState().toInt()) + ") does not show " +
           Str(Box->objectName()) + " at " + std::to_string(Centre.x()) + "," + std::to_string(Centre.y()));
  }
  RunOneOneOne();
}

}  // namespace WindowFuzz
