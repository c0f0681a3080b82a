// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The main window the target drives, its reset and its state (see Window.h).
#include "Window.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractSlider>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLineEdit>
#include <QStyleHints>
#include <QTimerEvent>
#include <QWindow>
#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

#include "ErrorReport.h"
#include "MainFormU.h"
#include "MyImageU.h"
#include "Run.h"
#include "SliderPeek.h"
#include "Timer.h"

namespace WindowFuzz {

namespace {

using MainFormU::TFormMain;

// What the window's constructor gives its controls, before the first showing changes some.
struct TInitial {
  std::vector<std::pair<QLineEdit*, QString>> Texts;
  std::vector<std::pair<QAbstractSlider*, int>> Values;
};

// Never destroyed at the process's exit, as Qt's own globals, which a window's destruction uses,
// are gone by then.
TFormMain* Form = nullptr;
TInitial Initial;
// What a fresh window has: the focus, its size maximised, where its constructor puts it for when it
// is not maximised, and its state as the checks see it.
QWidget* FreshFocus = nullptr;
QSize Maximised;
QRect Restored;
std::string FreshState;
// The line of the state that holds the buttons and keys held.
constexpr const char* kHeld = "held: ";

void ClearModel() {
  MainFormU::Radius = MainFormU::PointDist = MainFormU::TotalAngle = MainFormU::Angle = MainFormU::ArcLength =
      0;
}

void Make() {
  ClearModel();
  Form = new TFormMain();
  Run.Form = Form;
  Initial = {};
  for (QLineEdit* Edit : Form->findChildren<QLineEdit*>()) Initial.Texts.emplace_back(Edit, Edit->text());
  for (QAbstractSlider* Slider : Form->findChildren<QAbstractSlider*>())
    Initial.Values.emplace_back(Slider, Slider->value());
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
  Restored = Form->normalGeometry();
  FreshFocus = QApplication::focusWidget();
}

void Unmake() {
  delete std::exchange(Form, nullptr);
  Run.Form = nullptr;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Fails, with the lines that differ, when the window's state is not a fresh window's. The buttons
// and keys held are the user's, which a window made in the middle of an input finds as they are.
void ExpectFresh(const char* When, bool HeldAsTheyAre = false) {
  const std::string Now = WindowState(true);
  if (Now == FreshState) return;
  std::string Differences;
  std::size_t A = 0, B = 0;
  while (A < FreshState.size() || B < Now.size()) {
    const std::size_t EndA = std::min(FreshState.find('\n', A), FreshState.size());
    const std::size_t EndB = std::min(Now.find('\n', B), Now.size());
    const std::string LineA = FreshState.substr(A, EndA - A), LineB = Now.substr(B, EndB - B);
    if (LineA != LineB && !(HeldAsTheyAre && LineA.starts_with(kHeld)))
      Differences += "\n  fresh: " + LineA + "\n  now:   " + LineB;
    A = EndA + 1;
    B = EndB + 1;
  }
  if (!Differences.empty())
    Fail(std::string(When) + ", the window's state is not a fresh window's:" + Differences);
}

// A box times a triple click in real time, from the double click before it: what is left of that
// time runs out now, so that no later input's click in the box counts as the third.
void EndTripleClick(QLineEdit* Edit) {
  const int Interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
  for (const QAbstractEventDispatcher::TimerInfo& Timer :
       QAbstractEventDispatcher::instance()->registeredTimers(Edit))
    if (Timer.interval == Interval) {
      QTimerEvent Expired(Timer.timerId);
      QCoreApplication::sendEvent(Edit, &Expired);
    }
}

void Add(std::string& Out, const char* Format, ...) __attribute__((format(printf, 2, 3)));
void Add(std::string& Out, const char* Format, ...) {
  char Buffer[512];
  va_list Args;
  va_start(Args, Format);
  std::vsnprintf(Buffer, sizeof Buffer, Format, Args);
  va_end(Args);
  Out += Buffer;
  Out += '\n';
}

std::string Name(const QObject* Object) {
  if (Object == nullptr) return "none";
  return std::string(Object->metaObject()->className()) + ' ' + Str(Object->objectName());
}

void AddObject(std::string& Out, QObject* Object, bool Timers) {
  std::string Line = Name(Object);
  char Buffer[256];
  if (const auto* W = qobject_cast<const QWidget*>(Object)) {
    std::snprintf(Buffer, sizeof Buffer, ": %dx%d at %d,%d%s%s%s%s", W->width(), W->height(), W->x(), W->y(),
                  W->isVisible() ? "" : ", hidden", W->isEnabled() ? "" : ", disabled",
                  W->hasFocus() ? ", focus" : "", W->underMouse() ? ", under the pointer" : "");
    Line += Buffer;
  }
  if (const auto* S = qobject_cast<const QAbstractSlider*>(Object)) {
    std::snprintf(Buffer, sizeof Buffer, "; value %d, position %d%s, repeat %d", S->value(),
                  S->sliderPosition(), S->isSliderDown() ? ", down" : "", int(TSliderPeek::Repeat(S)));
    Line += Buffer;
  } else if (const auto* E = qobject_cast<const QLineEdit*>(Object)) {
    std::snprintf(Buffer, sizeof Buffer, ", caret %d, selected %d+%d%s%s%s", E->cursorPosition(),
                  int(E->selectionStart()), int(E->selectedText().size()),
                  E->isModified() ? ", modified" : "", E->isUndoAvailable() ? ", undo" : "",
                  E->isRedoAvailable() ? ", redo" : "");
    Line += "; \"" + Str(E->text()) + '"' + Buffer;
  } else if (const auto* B = qobject_cast<const QAbstractButton*>(Object)) {
    Line += B->isDown() ? "; down" : "; up";
  } else if (auto* Image = qobject_cast<MyImageU::TMyImage*>(Object)) {
    std::snprintf(Buffer, sizeof Buffer, "; origin %d,%d, scale %d", Image->OriginX(), Image->OriginY(),
                  Image->Scale());
    Line += Buffer;
    if (Image->HasBitmap()) {
      const Platform::TCanvas& Canvas = Image->Canvas();
      const QImage& Bitmap = Canvas.Bitmap();
      std::snprintf(Buffer, sizeof Buffer, "; bitmap %dx%d %016zx, pen %#x %d at %d,%d", Bitmap.width(),
                    Bitmap.height(),
                    std::size_t(qHashBits(Bitmap.constBits(), std::size_t(Bitmap.sizeInBytes()))),
                    unsigned(Canvas.PenColor()), Canvas.PenWidth(), Canvas.PenPos().x(), Canvas.PenPos().y());
      Line += Buffer;
    }
  }
  if (Timers)
    for (const QAbstractEventDispatcher::TimerInfo& Timer :
         QAbstractEventDispatcher::instance()->registeredTimers(Object))
      Line += "; timer " + std::to_string(Timer.interval) + " ms";
  Out += Line;
  Out += '\n';
}

}  // namespace

TFormMain& TheWindow() {
  if (Form == nullptr) {
    Make();
    FreshState = WindowState(true);
  }
  return *Form;
}

namespace {

// A new window, which the run drives from now on.
void Remake() {
  Unmake();
  Make();
  Run.Held = Qt::NoButton;
  ExpectFresh("a new window", true);
}

// Brings the window back to a fresh one's state; Shown: it is on the screen (else the input closed
// it, and it comes back as at a new start of the program). Fails on a report.
void Refresh(const char* What, bool Shown) {
  TFormMain& F = *Form;
  TActionScope Scope(What);
  const int ActionsLeft = std::exchange(Run.ActionsLeft, 0);  // a box opened now takes no action

  F.Timer->SetEnabled(false);
  // The pointer leaves the window, for now: the controls it is over learn it. Those that a modal
  // box or a menu kept from learning that it left them earlier are told too.
  QEvent Leave(QEvent::Leave);
  QCoreApplication::sendEvent(F.windowHandle(), &Leave);
  for (QWidget* W : F.findChildren<QWidget*>())
    if (W->underMouse()) W->setAttribute(Qt::WA_UnderMouse, false);
  // The focus goes where a fresh window has it; a box it leaves runs its exit event, with the
  // canvas still there to draw on (in a closed window it only takes note of it).
  if (FreshFocus != nullptr) FreshFocus->setFocus(Qt::OtherFocusReason);
  for (const auto& [Edit, Text] : Initial.Texts) EndTripleClick(Edit);

  // The canvas goes, the controls take what the constructor gave them (their change events find no
  // canvas and do nothing), and the canvas is made again as at the end of the first showing, which
  // draws the first picture and sets the zoom and the speed.
  delete F.FImage;
  F.FImage = nullptr;
  // setText() also empties a box's undo stack.
  for (const auto& [Edit, Text] : Initial.Texts) Edit->setText(Text);
  for (const auto& [Slider, Value] : Initial.Values) Slider->setValue(Value);
  // A window resized while restored takes that geometry at its next restore: it is given the one
  // its constructor gave it, restored, and maximised again, with nothing painted on the way.
  if (Run.RestoredGeometryChanged || !Shown) {
    F.setUpdatesEnabled(false);
    if (Shown) {
      F.showNormal();
      QCoreApplication::processEvents();
    } else {
      F.setWindowState(Qt::WindowNoState);
    }
    F.setGeometry(Restored);
    if (!Shown) F.show();
    QCoreApplication::processEvents();
    F.showMaximized();
    QCoreApplication::processEvents();
    F.setUpdatesEnabled(true);
    F.activateWindow();
    QCoreApplication::processEvents();
    Run.RestoredGeometryChanged = false;
  }
  F.FXMin = F.FXMax = F.FYMin = F.FYMax = 0;
  F.FHomeX = F.FHomeY = 0;
  F.FHomeWX = F.FHomeWY = 0;
  F.FDragging = false;
  F.FLastX = F.FLastY = 0;
  ClearModel();
  Platform::Guarded([&F] { F.FormResize(); });
  // What was closed during the input (a menu) goes now, as it would once the event loop got back.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  // The pointer comes back where the platform's cursor is, which the window, shown at start, finds
  // it over (the offscreen platform's never moves: the input's moves go to the window directly).
  const QPoint Cursor = QCursor::pos();
  if (F.geometry().contains(Cursor)) {
    QEnterEvent Enter(F.mapFromGlobal(Cursor), F.mapFromGlobal(Cursor), Cursor);
    QCoreApplication::sendEvent(F.windowHandle(), &Enter);
  }
  if (Scope.Reports() > 0) Fail(std::string(What) + " made a report");
  Run.ActionsLeft = ActionsLeft;
}

}  // namespace

void ReopenWindow() {
  // A button held when the window closed would go up in a control of the closed window, which Qt
  // still takes for the one pressed: a new window then.
  if (Run.Held != Qt::NoButton || QGuiApplication::mouseButtons() != Qt::NoButton) return Remake();
  Refresh("reopen the window", false);
  ExpectFresh("the window opened again", true);
}

void ResetWindow() {
  Note("-- reset the window");
  Refresh("reset the window", true);
  ExpectFresh("after the reset");
}

QSize MaximisedSize() { return Maximised; }

std::string WindowState(bool Timers) {
  TFormMain& F = *Form;
  std::string Out;
  // Not the size it takes when restored (normalGeometry()): a fresh window reports the one its
  // constructor gave, which the offscreen platform shifts when it places the window.
  Add(Out, "window: %s, state %#x, %dx%d at %d,%d", F.isVisible() ? "shown" : "hidden",
      unsigned(F.windowState().toInt()), F.width(), F.height(), F.x(), F.y());
  Add(Out, "active %s, focus %s, popup %s, modal %s, mouse grabber %s, keyboard grabber %s",
      Name(QApplication::activeWindow()).c_str(), Name(QApplication::focusWidget()).c_str(),
      Name(QApplication::activePopupWidget()).c_str(), Name(QApplication::activeModalWidget()).c_str(),
      Name(QWidget::mouseGrabber()).c_str(), Name(QWidget::keyboardGrabber()).c_str());
  Add(Out, "%sbuttons %#x, modifiers %#x", kHeld, unsigned(QGuiApplication::mouseButtons().toInt()),
      unsigned(QGuiApplication::keyboardModifiers().toInt()));
  // A tooltip comes and goes on real time.
  int Windows = 0;
  for (const QWidget* W : QApplication::topLevelWidgets())
    if (W->windowType() != Qt::ToolTip) ++Windows;
  Add(Out, "top-level widgets: %d", Windows);
  Add(Out, "model: R %a, d %a, total angle %a, angle %a, length %a", MainFormU::Radius, MainFormU::PointDist,
      MainFormU::TotalAngle, MainFormU::Angle, MainFormU::ArcLength);
  Add(Out, "view: x %a to %a, y %a to %a, home %d,%d at %a,%a, %s from %d,%d", F.FXMin, F.FXMax, F.FYMin,
      F.FYMax, F.FHomeX, F.FHomeY, F.FHomeWX, F.FHomeWY, F.FDragging ? "dragging" : "no drag", F.FLastX,
      F.FLastY);
  Add(Out, "timer: %s, %u ms", F.Timer->Enabled() ? "on" : "off", unsigned(F.Timer->Interval()));
  AddObject(Out, &F, Timers);
  for (QObject* Object : F.findChildren<QObject*>()) AddObject(Out, Object, Timers);
  return Out;
}

}  // namespace WindowFuzz
