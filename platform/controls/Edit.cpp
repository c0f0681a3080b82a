// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "Edit.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontMetrics>

#include "ErrorReport.h"

namespace Platform {

namespace {

// What a screen reader sees of a box. Qt's own line-edit interface (up to Qt 6.7 at least) reports
// each text-attribute run as empty, starting and ending at the asked offset, and a reader that joins
// the runs into spans then stops one character short: "2.5" is read "2." and "1" not at all. A
// box's text has no attributes, so here one run covers all of it.
class TEditInterface : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
 public:
  explicit TEditInterface(TEdit* Edit) : QAccessibleWidget(Edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType Type) override {
    if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (Type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
  }

  QString text(QAccessible::Text Type) const override {
    if (Type == QAccessible::Value) return Edit()->text();
    return QAccessibleWidget::text(Type);
  }
  void setText(QAccessible::Text Type, const QString& Text) override {
    if (Type == QAccessible::Value)
      Edit()->setText(Text);
    else
      QAccessibleWidget::setText(Type, Text);
  }
  QAccessible::State state() const override {
    QAccessible::State State = QAccessibleWidget::state();
    State.readOnly = Edit()->isReadOnly();
    State.editable = !Edit()->isReadOnly();
    State.selectableText = true;
    return State;
  }

  // Text.
  QString text(int StartOffset, int EndOffset) const override {
    return Edit()->text().mid(StartOffset, EndOffset - StartOffset);
  }
  int characterCount() const override { return int(Edit()->text().size()); }
  QString attributes(int, int* StartOffset, int* EndOffset) const override {
    *StartOffset = 0;
    *EndOffset = characterCount();
    return QString();
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int Position) override { Edit()->setCursorPosition(Position); }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void selection(int Index, int* StartOffset, int* EndOffset) const override {
    *StartOffset = *EndOffset = 0;
    if (Index != 0 || !Edit()->hasSelectedText()) return;
    *StartOffset = Edit()->selectionStart();
    *EndOffset = Edit()->selectionEnd();
  }
  void addSelection(int StartOffset, int EndOffset) override { setSelection(0, StartOffset, EndOffset); }
  void removeSelection(int Index) override {
    if (Index == 0) Edit()->deselect();
  }
  void setSelection(int Index, int StartOffset, int EndOffset) override {
    if (Index == 0) Edit()->setSelection(StartOffset, EndOffset - StartOffset);
  }
  QRect characterRect(int Offset) const override {
    const QRect Rect = Edit()->CharacterRect(Offset);
    return Rect.isEmpty() ? Rect : QRect(Edit()->mapToGlobal(Rect.topLeft()), Rect.size());
  }
  int offsetAtPoint(const QPoint& Point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(Point));
  }
  void scrollToSubstring(int StartIndex, int EndIndex) override {
    Edit()->setCursorPosition(EndIndex);
    Edit()->setCursorPosition(StartIndex);
  }

  // Editable text.
  void deleteText(int StartOffset, int EndOffset) override {
    Edit()->setText(Edit()->text().remove(StartOffset, EndOffset - StartOffset));
  }
  void insertText(int Offset, const QString& Text) override {
    Edit()->setText(Edit()->text().insert(Offset, Text));
  }
  void replaceText(int StartOffset, int EndOffset, const QString& Text) override {
    Edit()->setText(Edit()->text().replace(StartOffset, EndOffset - StartOffset, Text));
  }

 private:
  TEdit* Edit() const { return static_cast<TEdit*>(widget()); }
};

QAccessibleInterface* EditInterface(const QString& ClassName, QObject* Object) {
  if (ClassName != QLatin1String(TEdit::staticMetaObject.className())) return nullptr;
  return new TEditInterface(static_cast<TEdit*>(Object));
}

}  // namespace

TEdit::TEdit(QWidget* Parent) : QLineEdit(Parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Before any reader asks: Qt keeps the first interface it makes for a widget.
  static const bool Installed = [] {
    QAccessible::installFactory(EditInterface);
    return true;
  }();
  Q_UNUSED(Installed);
}

QRect TEdit::CharacterRect(int Offset) const {
  const QString Text = text();
  if (Offset < 0 || Offset >= Text.size()) return {};
  // Measured from the caret, which Qt places with the text's scrolling taken into account.
  const QFontMetrics Metrics(font());
  const int Caret = cursorPosition();
  const int FromCaret = Offset >= Caret ? Metrics.horizontalAdvance(Text.mid(Caret, Offset - Caret))
                                        : -Metrics.horizontalAdvance(Text.mid(Offset, Caret - Offset));
  const QRect CaretRect = cursorRect();
  return QRect(CaretRect.center().x() + FromCaret, CaretRect.top(),
               Metrics.horizontalAdvance(Text.at(Offset)), CaretRect.height());
}

void TEdit::Clear() {
  // The whole text selected backwards puts the caret at the start, where the empty text leaves it,
  // so the deletion moves no caret.
  const int Length = int(text().size());
  setSelection(Length, -Length);
  del();
}

void TEdit::SetText(const QString& Text) {
  if (Text == text()) return;
  if (Text.size() > text().size()) {
    // A longer text moves the caret whatever the way.
    setText(Text);
    return;
  }
  if (Text.isEmpty()) {
    Clear();
    return;
  }
  // Qt tells a reader of a caret move only where no text is selected. The tail beyond the new
  // length goes selected backwards, which leaves the caret where the new text ends; then the rest,
  // selected forwards (the caret stays there), is replaced by as many characters.
  const int Length = int(Text.size());
  if (text().size() > Length) {
    setSelection(int(text().size()), Length - int(text().size()));
    del();
  }
  setSelection(0, Length);
  insert(Text);
}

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
