#include "TrackBar.h"

#include <algorithm>

#include "ErrorReport.h"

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
  setValue(sliderPosition());
  Guarded([this] { Fire(); });
}

// A click on the track steps once and then arms Qt's repeat. When that step was reported, the
// report has ended the press: nothing may repeat after it.
void TTrackBar::mousePressEvent(QMouseEvent* Event) {
  const std::uint64_t Before = ReportCount();
  QSlider::mousePressEvent(Event);
  if (ReportCount() != Before) setRepeatAction(SliderNoAction);
}

void TTrackBar::Fire() {
  if (FOnChange) FOnChange();
}

}  // namespace Platform
