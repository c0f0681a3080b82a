// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The image control on screens of 125 % and 150 % (the offscreen screens of tests/CMakeLists.txt):
// the bitmap's size in device pixels where the control's size times the ratio is a fraction, when
// the bitmap is made and when the window goes to a screen of another scale.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <ostream>

#include "Image.h"

using Platform::TImage;

// Sizes in the test's messages as "W×H".
static void PrintTo(const QSize& Size, std::ostream* Out) { *Out << Size.width() << "×" << Size.height(); }

namespace {

QScreen* ScreenOfRatio(qreal Ratio) {
  for (QScreen* Screen : QGuiApplication::screens())
    if (Screen->devicePixelRatio() == Ratio) return Screen;
  return nullptr;
}

}  // namespace

// Qt sizes the window's backing store at its logical size times the ratio, each side rounded to
// nearest with halves up, and the bitmap is painted one to one in it: a bitmap a device pixel short
// leaves the control's last column or row unpainted. Truncating the product, or rounding halves to
// even, makes the sizes named in each row.
TEST(ImageHighDpi, TheBitmapIsTheSizeTimesTheRatioRoundedAsQtRoundsTheWindow) {
  struct {
    const char* Fault;
    QSize Logical;      // the control's size in logical pixels
    qreal First, Then;  // the ratio the bitmap is made at, and the one of the screen it goes to
    QSize AtFirst, AtThen;
  } const Cases[] = {
      {"to 125 %: truncated 128×76", {103, 61}, 1, 1.25, {103, 61}, {129, 76}},
      {"to 150 %: truncated 151×76, halves to even 152×76", {101, 51}, 1, 1.5, {101, 51}, {152, 77}},
      {"made at 125 %: truncated 126×63; then 150 % as above", {101, 51}, 1.25, 1.5, {126, 64}, {152, 77}},
      {"150 to 125 %: truncated 127×62, halves to even 128×62", {102, 50}, 1.5, 1.25, {153, 75}, {128, 63}},
  };
  for (const auto& C : Cases) {
    QScreen* const First = ScreenOfRatio(C.First);
    QScreen* const Then = ScreenOfRatio(C.Then);
    ASSERT_TRUE(First != nullptr && Then != nullptr) << "no screens of " << C.First << " and " << C.Then;
    QWidget Window;
    Window.setScreen(First);
    Window.setGeometry(QRect(First->availableGeometry().topLeft() + QPoint(20, 20), QSize(200, 120)));
    auto* Image = new TImage(&Window);
    Image->setGeometry(QRect(QPoint(3, 5), C.Logical));
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window)) << C.Fault;
    ASSERT_EQ(Image->devicePixelRatioF(), C.First) << C.Fault;
    EXPECT_EQ(Image->Canvas().Size(), C.AtFirst) << C.Fault;

    Window.windowHandle()->setScreen(Then);
    Window.move(Then->availableGeometry().topLeft() + QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Image->PixelRatio() == C.Then; }, 5000))
        << C.Fault << ": the bitmap was not made anew for the other screen";
    EXPECT_EQ(Image->size(), C.Logical) << C.Fault;
    EXPECT_EQ(Image->Canvas().Size(), C.AtThen) << C.Fault;
    EXPECT_EQ(Image->PixelSize(), C.AtThen) << C.Fault << ": the control's size in canvas pixels";
  }
}
