#include "ScrollBar.h"

#include "ErrorReport.h"

namespace Platform {

TScrollBar::TScrollBar(Qt::Orientation Orientation, QWidget* Parent) : QScrollBar(Orientation, Parent) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractSlider::valueChanged, this, [this] {
    if (!FSettingPosition && FOnChange) Guarded([this] { FOnChange(); });
  });
}

// When the first step of a press on an arrow or the track was reported, the report has ended the
// press: nothing may repeat after it, whatever Qt arms once the step is over.
void TScrollBar::mousePressEvent(QMouseEvent* Event) {
  const std::uint64_t Before = ReportCount();
  QScrollBar::mousePressEvent(Event);
  if (ReportCount() != Before) setRepeatAction(SliderNoAction);
}

void TScrollBar::SetPosition(int Position) {
  const int Old = value();
  FSettingPosition = true;
  setValue(Position);
  FSettingPosition = false;
  if (value() != Old && FOnChange) FOnChange();
}

}  // namespace Platform
