// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// What a screen reader learns of a line edit: the caret moves Qt tells it of, the text runs it
// splits the text into, and the box's state.
#include <gtest/gtest.h>

#include <QAccessible>
#include <functional>
#include <string>

#include "Edit.h"

using namespace Platform;

namespace {

struct TChange {
  const char* Fault;  // what a failure means
  const char* Before;
  bool ReadOnly;
  std::function<void(TEdit&)> Change;
  const char* After;
};

// Qt sends a reader a caret move exactly when the caret position changes with no text selected
// (with text selected it sends a selection change instead); a reader that sees one in a box taking
// the focus takes the box for the focus silently and never announces it.
TEST(EditAccessibility, TheProgramChangesATextWithoutACaretMoveAReaderHearsOf) {
  const TChange Changes[] = {
      {"entering a box empties it by moving the caret to the start", "2.5", false,
       [](TEdit& E) { E.Clear(); }, ""},
      {"the length replaced by \"?\" moves the caret back", "8.0000", true,
       [](TEdit& E) { E.SetText(QStringLiteral("?")); }, "?"},
      {"a text of the same length moves the caret", "abc", false,
       [](TEdit& E) { E.SetText(QStringLiteral("xyz")); }, "xyz"},
      {"the same text again moves the caret", "abc", true, [](TEdit& E) { E.SetText(QStringLiteral("abc")); },
       "abc"},
  };
  for (const TChange& Row : Changes) {
    // The caret where Qt leaves it after setText() (the end) and where a click may have put it.
    for (int Caret : {-1, 1}) {
      SCOPED_TRACE(std::string(Row.Fault) +
                   (Caret < 0 ? ", caret at the end" : ", caret after one character"));
      TEdit Edit(nullptr);
      Edit.setReadOnly(Row.ReadOnly);
      Edit.setText(QString::fromUtf8(Row.Before));
      if (Caret >= 0) Edit.setCursorPosition(Caret);
      const int CaretBefore = Edit.cursorPosition();
      QStringList Moves;
      QObject::connect(&Edit, &QLineEdit::cursorPositionChanged, [&](int From, int To) {
        if (!Edit.hasSelectedText()) Moves << QStringLiteral("%1 to %2").arg(From).arg(To);
      });
      Row.Change(Edit);
      EXPECT_EQ(Edit.text(), QString::fromUtf8(Row.After));
      EXPECT_TRUE(Moves.isEmpty()) << Moves.join(", ").toStdString();
      EXPECT_FALSE(Edit.hasSelectedText());
      // As after setText(): the caret at the end, unless nothing changed.
      EXPECT_EQ(Edit.cursorPosition(),
                Row.After == std::string(Row.Before) ? CaretBefore : int(Edit.text().size()));
    }
  }
}

// A reader joins the text-attribute runs into the spans it speaks; Qt 6.4's own line-edit interface
// reports each run as empty, and the reader drops the last character ("2.5" read "2.", "1" not read).
TEST(EditAccessibility, EveryCharacterIsInARunAndTheBoxSaysWhetherItIsReadOnly) {
  for (const bool ReadOnly : {false, true}) {
    for (const QString& Text : {QStringLiteral("1"), QStringLiteral("2.5"), QStringLiteral("8.0000")}) {
      SCOPED_TRACE(Text.toStdString() + (ReadOnly ? ", read-only" : ", editable"));
      TEdit Edit(nullptr);
      Edit.setReadOnly(ReadOnly);
      Edit.setText(Text);
      QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(&Edit);
      ASSERT_NE(Interface, nullptr);
      QAccessibleTextInterface* TextInterface = Interface->textInterface();
      ASSERT_NE(TextInterface, nullptr);
      EXPECT_EQ(TextInterface->text(0, TextInterface->characterCount()), Text);
      for (int Offset = 0; Offset < Text.size(); ++Offset) {
        int Start = -1, End = -1;
        TextInterface->attributes(Offset, &Start, &End);
        EXPECT_TRUE(Start <= Offset && Offset < End)
            << "offset " << Offset << ": run " << Start << "-" << End;
      }
      EXPECT_EQ(Interface->state().readOnly, ReadOnly);
      EXPECT_EQ(Interface->state().editable, !ReadOnly);
    }
  }
}

}  // namespace
