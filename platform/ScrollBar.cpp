#include "ScrollBar.h"

#include "ErrorReport.h"
#include "PressGuard.h"

namespace Platform {

TScrollBar::TScrollBar(Qt::Orientation Orientation, QWidget* Parent) : QScrollBar(Orientation, Parent) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractSlider::valueChanged, this, [this] {
    // A press whose step was reported is over: Qt's further steps of it notify no one.
    if (FInPress && ReportCount() != FReportsAtPress) return;
    if (!FSettingPosition && FOnChange) Guarded([this] { FOnChange(); });
  });
}

// When the first step of a press on an arrow or the track was reported, or the position that a
// middle click sets at once, the report has ended the press: nothing may repeat or drag after it,
// whatever Qt starts once the step is over.
void TScrollBar::mousePressEvent(QMouseEvent* Event) {
  FReportsAtPress = ReportCount();
  FInPress = true;
  QScrollBar::mousePressEvent(Event);
  FInPress = false;
  if (ReportCount() != FReportsAtPress) {
    setRepeatAction(SliderNoAction);
    TPressGuard::EndReportedPress(this, Event);
  }
}

void TScrollBar::SetPosition(int Position) {
  const int Old = value();
  FSettingPosition = true;
  setValue(Position);
  FSettingPosition = false;
  if (value() != Old && FOnChange) FOnChange();
}

}  // namespace Platform
