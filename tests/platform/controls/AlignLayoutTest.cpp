// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Edge alignment: top and bottom strips first, then left and right, then the client area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QWidget>

#include "AlignLayout.h"

using namespace Platform;

namespace {
// The parent owns the returned widget, so tests hold plain pointers and never delete them. The
// size is set before the alignment because an edge strip keeps its thickness from it, and under a
// shown parent SetAlign acts at once.
QWidget* Child(QWidget* Parent, int W, int H, TAlign Align) {
  auto* C = new QWidget(Parent);
  C->resize(W, H);
  SetAlign(C, Align);
  return C;
}
}  // namespace

TEST(AlignLayout, EdgesFirstThenTheClientTakesTheRest) {
  // The picture panel's arrangement: a slider on the left, scroll bars at the bottom and right,
  // inside a one-pixel bevel.
  QFrame Panel;
  Panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel.setLineWidth(1);
  Panel.resize(674, 511);
  // The slider is aligned before the bottom bar, yet the bar still gets the full width: the edge
  // decides the order here, not the calls.
  QWidget* Slider = Child(&Panel, 33, 10, TAlign::Left);
  QWidget* Horizontal = Child(&Panel, 10, 17, TAlign::Bottom);
  QWidget* Vertical = Child(&Panel, 17, 10, TAlign::Right);
  QWidget* Client = Child(&Panel, 105, 105, TAlign::Client);
  Panel.show();
  QApplication::processEvents();

  // The bevel leaves 672 x 509 at (1, 1), so the bar starts at 1 + 509 - 17 = 493 and leaves 492
  // rows for the sides.
  EXPECT_EQ(Horizontal->geometry(), QRect(1, 493, 672, 17)) << "bottom spans the whole inner width";
  EXPECT_EQ(Slider->geometry(), QRect(1, 1, 33, 492));
  EXPECT_EQ(Vertical->geometry(), QRect(656, 1, 17, 492));
  EXPECT_EQ(Client->geometry(), QRect(34, 1, 622, 492));

  Panel.resize(400, 300);
  QApplication::processEvents();
  // Width 398 - 33 - 17 = 348, height 298 - 17 = 281.
  EXPECT_EQ(Client->geometry(), QRect(34, 1, 348, 281)) << "the client follows its parent";
}

TEST(AlignLayout, StripsStackInTheOrderTheyWereAligned) {
  QWidget Parent;
  Parent.resize(200, 300);
  QWidget* First = Child(&Parent, 10, 41, TAlign::Top);
  QWidget* Second = Child(&Parent, 10, 41, TAlign::Top);
  QWidget* Last = Child(&Parent, 10, 50, TAlign::Bottom);
  QWidget* Free = Child(&Parent, 5, 5, TAlign::None);
  // This spot overlaps the bottom strip, which starts at 250: an unaligned child neither moves nor
  // takes room from the others.
  Free->move(40, 264);
  Parent.show();
  QApplication::processEvents();
  EXPECT_EQ(First->geometry(), QRect(0, 0, 200, 41));
  EXPECT_EQ(Second->geometry(), QRect(0, 41, 200, 41));
  EXPECT_EQ(Last->geometry(), QRect(0, 250, 200, 50));
  EXPECT_EQ(Free->geometry(), QRect(40, 264, 5, 5)) << "an unaligned child keeps its place";
}

TEST(AlignLayout, TakesEffectAtOnceOnlyWhenTheParentIsShown) {
  QWidget Hidden;
  Hidden.resize(300, 200);
  QWidget* Waiting = Child(&Hidden, 105, 105, TAlign::Client);
  EXPECT_EQ(Waiting->size(), QSize(105, 105));

  QWidget Shown;
  Shown.resize(300, 200);
  Shown.show();
  QApplication::processEvents();
  // The child itself is never shown; the parent's visibility is enough.
  QWidget* AtOnce = Child(&Shown, 105, 105, TAlign::Client);
  EXPECT_EQ(AtOnce->geometry(), QRect(0, 0, 300, 200));

  Hidden.show();
  QApplication::processEvents();
  EXPECT_EQ(Waiting->geometry(), QRect(0, 0, 300, 200));
}
