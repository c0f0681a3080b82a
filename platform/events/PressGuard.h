// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// TPressGuard: ends the mouse press in progress when an error is reported.
//
// The modal error box takes the button's release, so the control that took the press would never
// learn that it is over: a slider or scroll bar would go on repeating its step behind the box and
// after it, each step reporting again. So before each report the guard lets go of the press:
// pressed buttons go up without clicking, open popups (a context menu) close, since a release in one
// would trigger the item under the pointer, then the window gets a release where the pointer last
// was, which Qt hands to the control that took the press, as it does a real one. What is left of a
// press that a report interrupted before it reached its control (a box left with a bad number when
// the click moved the focus) is dropped: one user action, at most one box.
#pragma once

#include <QAbstractSlider>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QScopedValueRollback>
#include <cstdint>

#include "ErrorReport.h"

class QMouseEvent;
class QWindow;

namespace Platform {

class TPressGuard : public QObject {
  Q_OBJECT
 public:
  // Watches the mouse events of the application and ends the press it saw before every report,
  // for as long as it lives. One is enough for the application; the window makes it.
  explicit TPressGuard(QObject* Parent);
  ~TPressGuard() override;

  // Ends the press in progress, if any, as if every button held had been released.
  void CancelPress();

  // Ends what is left of Press on Slider after a report that came while Slider handled it: Qt
  // goes on after the step that was reported and may start a repeat or a drag. The control lets go
  // as on a release, without notifying anyone: the report already answered this action.
  static void EndReportedPress(QAbstractSlider* Slider, const QMouseEvent* Press);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // The press that last reached the window is on its way to a control, and a report was made
  // since (leaving a box when the press moved the focus).
  bool PressReported() const;

  QPointer<QWindow> FWindow;  // where the buttons went down
  QPointF FLocal, FGlobal;    // the pointer's last position there
  Qt::MouseButtons FHeld;     // buttons down, as the window last heard
  // The press that last reached the window, which may still be on its way to a control: its time
  // stamp (the control's copy of the event keeps it) and how many reports had been made by then.
  bool FPressArriving = false;
  quint64 FPressTimestamp = 0;
  std::uint64_t FReportsAtPress = 0;
  bool FReleasing = false;  // sending the releases that end a press
  TBeforeReport FEndPress{[this] { CancelPress(); }};
};

// A slider or a scroll bar (TSlider, one of Qt's) whose press ends with its report: when the first
// step of a press on the track or an arrow was reported, or the position that a middle click sets at
// once, the report has ended the press, and nothing may repeat or drag after it, whatever Qt starts
// once the step is over.
template <class TSlider>
class TPressGuarded : public TSlider {
 public:
  using TSlider::TSlider;

 protected:
  // Whether the press being handled had a step reported: Qt's further steps of it notify no one.
  bool PressReported() const { return FInPress && ReportCount() != FReportsAtPress; }

  void mousePressEvent(QMouseEvent* Event) override {
    FReportsAtPress = ReportCount();
    {
      const QScopedValueRollback InPress(FInPress, true);
      TSlider::mousePressEvent(Event);
    }
    if (ReportCount() != FReportsAtPress) {
      this->setRepeatAction(QAbstractSlider::SliderNoAction);
      TPressGuard::EndReportedPress(this, Event);
    }
  }

 private:
  bool FInPress = false;              // a mouse press is being handled
  std::uint64_t FReportsAtPress = 0;  // reports made before it
};

}  // namespace Platform
