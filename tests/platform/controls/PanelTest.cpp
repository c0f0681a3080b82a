// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// What a screen reader hears of a panel: a group of controls, never a window of its own.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include "Panel.h"

using namespace Platform;

TEST(Panel, AScreenReaderHearsAGroupOfControls) {
  QWidget Window;
  auto* Outer = new TPanel(&Window);
  auto* Inner = new TPanel(Outer);
  for (TPanel* Panel : {Outer, Inner}) {
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Panel);
    ASSERT_NE(Interface, nullptr);
    EXPECT_EQ(Interface->role(), QAccessible::Grouping) << "a frame would be read as a window";
  }
}
