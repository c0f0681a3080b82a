// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// What a Linux desktop sees of the window: its icon and what a screen reader reads.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>

#include "Button.h"
#include "FormFixture.h"
#include "Panel.h"
#include "ScrollBar.h"

using namespace MainFormU;
using DesktopTest = FormFixture;

namespace {
// Goes through Qt's accessibility layer, the way a screen reader does. A widget without an
// interface gives a null string, so the caller's expectation fails instead of the test crashing.
QString Read(QWidget* W, QAccessible::Text What) {
  QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(W);
  return Interface != nullptr ? Interface->text(What) : QString();
}

// One UTF-16 unit from U+3000 up is enough, so a name mixing Latin and Japanese passes, while an
// empty or purely Latin one fails. The range starts at CJK punctuation and takes in kana, kanji
// and full-width forms.
bool HasJapanese(const QString& Text) {
  for (QChar C : Text)
    if (C.unicode() >= 0x3000) return true;
  return false;
}
}  // namespace

TEST_F(DesktopTest, TheWindowShowsItsIcon) {
  Start();
  EXPECT_FALSE(Form->windowIcon().isNull());
  // An icon can be non-null while nothing is able to draw it, for example without Qt's SVG
  // support, so a pixmap is really rendered here.
  EXPECT_FALSE(Form->windowIcon().pixmap(48, 48).isNull()) << "the SVG icon renders";
}

TEST_F(DesktopTest, EveryControlHasAJapaneseAccessibleName) {
  Start();
  const QList<QWidget*> Controls{
      Form->PanelImage,  Form->TrackBarUnit, Form->ScrollBarYoko, Form->ScrollBarTate,  Form->EditHankei,
      Form->EditCP,      Form->EditKai,      Form->EditNagasa,    Form->TrackBarHayasa, Form->ButtonDraw,
      Form->ButtonClose, Form->FImage,       Form->LabelHayasa,   Form->PanelMain};
  for (QWidget* W : Controls) {
    const QString Name = Read(W, QAccessible::Name);
    // The object name in the message tells which control of the list failed.
    EXPECT_TRUE(HasJapanese(Name)) << W->objectName().toStdString() << ": " << Name.toStdString();
  }
  EXPECT_EQ(Read(Form->TrackBarUnit, QAccessible::Description),
            QStringLiteral("爪を移動すると拡大・縮小します"))
      << "the zoom slider's hint";
  EXPECT_FALSE(Read(Form->FImage, QAccessible::Description).isEmpty()) << "what the canvas shows";

  // The length box reads out its value.
  Form->EditNagasa->setText("8.0000");
  EXPECT_EQ(Read(Form->EditNagasa, QAccessible::Value), "8.0000");
}
