// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The keyboard rules of a window, on a window of their own: the dialog keys first (Tab, Enter, the
// arrows where the focused control does not take them), then the window's key-down handler, and
// what an edit box needs to be typed into still reaches it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "Button.h"
#include "Edit.h"
#include "Errors.h"
#include "KeyPreview.h"
#include "Panel.h"
#include "Reports.h"
#include "TableRows.h"
#include "TrackBar.h"

using namespace Platform;

namespace {

enum class TControl { Slider, Edit, Default, Other };

class KeyPreviewTest : public ::testing::Test {
 public:
  KeyPreviewTest() {
    Window.resize(300, 200);
    Slider.setOrientation(Qt::Horizontal);
    Slider.setGeometry(10, 10, 200, 30);
    Slider.setRange(0, 10);
    Slider.setValue(5);
    Edit.setGeometry(10, 50, 80, 24);
    Strip.setGeometry(10, 90, 280, 50);
    Default.setGeometry(10, 10, 80, 30);
    Other.setGeometry(100, 10, 80, 30);
    Default.SetOnClick([this] { ++DefaultClicks; });
    Other.SetOnClick([this] { ++OtherClicks; });
    Window.show();
    Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
  }

  QWidget* Control(TControl Which) {
    switch (Which) {
      case TControl::Slider:
        return &Slider;
      case TControl::Edit:
        return &Edit;
      case TControl::Default:
        return &Default;
      case TControl::Other:
        return &Other;
    }
    return nullptr;
  }

  TReports Reports;
  QWidget Window;
  TTrackBar Slider{&Window};
  TEdit Edit{&Window};
  TPanel Strip{&Window};
  TButton Default{&Strip};
  TButton Other{&Strip};
  QList<int> KeyDowns;
  bool Failing = false;
  TKeyPreview Preview{&Window, &Default, [this](int Key, Qt::KeyboardModifiers) {
                        KeyDowns.append(Key);
                        if (Failing) throw ERangeError();
                      }};
  int DefaultClicks = 0;
  int OtherClicks = 0;
};

struct TKeyRow {
  const char* Name;
  TControl Focus;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  bool KeyDown;  // the window's handler sees it
  int DefaultClicks, OtherClicks;
  TControl FocusAfter;
  const char* EditText;  // after the key, in a box that held "ab" with the caret between
};

class KeyPreviewRules : public KeyPreviewTest, public ::testing::WithParamInterface<TKeyRow> {};

TEST_P(KeyPreviewRules, KeyGoesWhereTheRulesSay) {
  const TKeyRow& Row = GetParam();
  Edit.setText(QStringLiteral("ab"));
  Edit.setCursorPosition(1);
  Control(Row.Focus)->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), Control(Row.Focus));
  QTest::keyClick(Control(Row.Focus), Row.Key, Row.Modifiers);
  // QTest presses the modifier keys too, which are key-downs of their own.
  EXPECT_EQ(KeyDowns.contains(Row.Key), Row.KeyDown);
  EXPECT_EQ(DefaultClicks, Row.DefaultClicks);
  EXPECT_EQ(OtherClicks, Row.OtherClicks);
  EXPECT_EQ(QApplication::focusWidget(), Control(Row.FocusAfter));
  EXPECT_EQ(Edit.text().toStdString(), Row.EditText);
  EXPECT_EQ(Slider.value(), 5) << "a key moved the slider";
  EXPECT_TRUE(Reports.Messages.isEmpty());
}

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyPreviewRules,
    ::testing::Values(
        // Enter presses the default button from a control that is not a button, the focused
        // button otherwise; with Shift, Ctrl or Alt it is an ordinary key-down.
        TKeyRow{"EnterInABoxPressesTheDefaultButton", TControl::Edit, Qt::Key_Return, None, false, 1, 0,
                TControl::Edit, "ab"},
        TKeyRow{"EnterOnAButtonPressesThatButton", TControl::Other, Qt::Key_Enter, None, false, 0, 1,
                TControl::Other, "ab"},
        TKeyRow{"AltEnterPressesNothing", TControl::Edit, Qt::Key_Return, Qt::AltModifier, true, 0, 0,
                TControl::Edit, "ab"},
        TKeyRow{"CtrlEnterPressesNothing", TControl::Slider, Qt::Key_Enter, Qt::ControlModifier, true, 0, 0,
                TControl::Slider, "ab"},
        // A button does not take the arrows: they move the focus among its parent's controls.
        TKeyRow{"RightOnAButtonFocusesTheNextOne", TControl::Default, Qt::Key_Right, None, false, 0, 0,
                TControl::Other, "ab"},
        TKeyRow{"UpOnAButtonFocusesThePreviousOne", TControl::Other, Qt::Key_Up, None, false, 0, 0,
                TControl::Default, "ab"},
        // A slider and an edit box take the arrows, so the window sees them, and they go no further.
        TKeyRow{"RightOnASliderGoesToTheWindowOnly", TControl::Slider, Qt::Key_Right, None, true, 0, 0,
                TControl::Slider, "ab"},
        TKeyRow{"DeleteInABoxGoesToTheWindowOnly", TControl::Edit, Qt::Key_Delete, None, true, 0, 0,
                TControl::Edit, "ab"},
        // What a box is typed with reaches it after the window has seen it.
        TKeyRow{"ALetterReachesTheBoxToo", TControl::Edit, Qt::Key_X, None, true, 0, 0, TControl::Edit,
                "axb"},
        TKeyRow{"BackspaceReachesTheBoxToo", TControl::Edit, Qt::Key_Backspace, None, true, 0, 0,
                TControl::Edit, "b"},
        TKeyRow{"AltWithALetterIsNotTyping", TControl::Edit, Qt::Key_X, Qt::AltModifier, true, 0, 0,
                TControl::Edit, "ab"},
        // Tab is Qt's: it moves the focus, unseen by the window.
        TKeyRow{"TabMovesTheFocusUnseen", TControl::Slider, Qt::Key_Tab, None, false, 0, 0, TControl::Edit,
                "ab"}),
    RowName<TKeyRow>);

TEST_F(KeyPreviewTest, TheHandlersErrorIsReportedAndTheKeyGoesNoFurther) {
  Edit.setFocus(Qt::OtherFocusReason);
  Failing = true;
  QTest::keyClick(&Edit, Qt::Key_X);
  ASSERT_EQ(Reports.Messages.size(), 1);
  EXPECT_EQ(Reports.Messages[0].toStdString(), "範囲チェックエラー");
  EXPECT_EQ(KeyDowns, QList<int>{Qt::Key_X});
}

// Another window (a message box over this one) handles its own keys.
TEST_F(KeyPreviewTest, AnotherWindowsKeysAreNotPreviewed) {
  QWidget Elsewhere;
  TEdit Box(&Elsewhere);
  Elsewhere.show();
  Elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Elsewhere));
  Box.setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), &Box);
  QTest::keyClick(&Box, Qt::Key_Return);
  QTest::keyClick(&Box, Qt::Key_Y);
  EXPECT_TRUE(KeyDowns.isEmpty());
  EXPECT_EQ(DefaultClicks, 0);
  EXPECT_EQ(Box.text(), QStringLiteral("y"));
}

}  // namespace
