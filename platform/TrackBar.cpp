#include "TrackBar.h"

#include <algorithm>

#include "ErrorReport.h"
#include "PressGuard.h"

namespace Platform {

TTrackBar::TTrackBar(QWidget* Parent) : QSlider(Parent) {
  setTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractSlider::actionTriggered, this, &TTrackBar::UserAction);
  connect(this, &QAbstractSlider::sliderReleased, this, [this] { Guarded([this] { Fire(); }); });
}

void TTrackBar::SetPosition(int Position) {
  Position = std::clamp(Position, minimum(), maximum());
  if (Position == value()) return;
  {
    const QSignalBlocker Blocker(this);
    setValue(Position);
  }
  Fire();
}

// Qt reports the action before it moves the slider; the position is taken over here, so that the
// change event sees it, and Qt's own update afterwards finds nothing left to change.
void TTrackBar::UserAction() {
  // A press whose step was reported is over: Qt's further steps of it notify no one.
  if (FInPress && ReportCount() != FReportsAtPress) return;
  setValue(sliderPosition());
  Guarded([this] { Fire(); });
}

// A click on the track steps once and then arms Qt's repeat; a click that sets the position at
// once (the middle button) steps and then starts a drag. When the step was reported, the report has
// ended the press: nothing may repeat or drag after it.
void TTrackBar::mousePressEvent(QMouseEvent* Event) {
  FReportsAtPress = ReportCount();
  FInPress = true;
  QSlider::mousePressEvent(Event);
  FInPress = false;
  if (ReportCount() != FReportsAtPress) {
    setRepeatAction(SliderNoAction);
    TPressGuard::EndReportedPress(this, Event);
  }
}

void TTrackBar::Fire() {
  if (FOnChange) FOnChange();
}

}  // namespace Platform
