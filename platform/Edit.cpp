#include "Edit.h"

#include <QFocusEvent>

#include "ErrorReport.h"

namespace Platform {

TEdit::TEdit(QWidget* Parent) : QLineEdit(Parent) { setFocusPolicy(Qt::StrongFocus); }

bool TEdit::MovesBetweenControls(const QFocusEvent* Event) {
  switch (Event->reason()) {
    case Qt::ActiveWindowFocusReason:  // the window (de)activated, a message box came or went
    case Qt::PopupFocusReason:         // a context menu opened or closed
      return false;
    default:
      return true;
  }
}

void TEdit::focusInEvent(QFocusEvent* Event) {
  QLineEdit::focusInEvent(Event);
  if (MovesBetweenControls(Event) && FOnEnter) Guarded([this] { FOnEnter(); });
}

void TEdit::focusOutEvent(QFocusEvent* Event) {
  QLineEdit::focusOutEvent(Event);
  if (MovesBetweenControls(Event) && FOnExit) Guarded([this] { FOnExit(); });
}

}  // namespace Platform
