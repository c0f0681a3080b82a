// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The window at twice the resolution (QT_SCALE_FACTOR=2): laid out, captions whole, picture drawn.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

#include "Button.h"
#include "FormFixture.h"
#include "Panel.h"

using namespace MainFormU;
using HighDpiTest = FormFixture;

TEST_F(HighDpiTest, LaysOutWithWholeCaptionsAndDrawsThePicture) {
  ASSERT_EQ(qgetenv("QT_SCALE_FACTOR"), "2");
  Start();
  EXPECT_EQ(Form->devicePixelRatio(), 2.0);
  EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();

  // Each caption ends before its box begins.
  for (Platform::TPanel* Panel : {Form->PanelHankei, Form->PanelCP, Form->PanelKai, Form->PanelNagasa}) {
    const QWidget* Box = Panel->findChild<QWidget*>();
    ASSERT_NE(Box, nullptr);
    const int CaptionEnd =
        Panel->contentsRect().left() + QFontMetrics(Panel->font()).horizontalAdvance(Panel->Caption());
    EXPECT_LE(CaptionEnd, Box->x()) << Panel->objectName().toStdString();
  }
  for (Platform::TButton* Button : {Form->ButtonDraw, Form->ButtonClose})
    EXPECT_LT(QFontMetrics(Button->font()).horizontalAdvance(Button->text()), Button->width());
  EXPECT_LE(QFontMetrics(Form->LabelHayasa->font()).horizontalAdvance(Form->LabelHayasa->text()),
            Form->LabelHayasa->width());
  EXPECT_GE(Form->LabelHayasa->height(), QFontMetrics(Form->LabelHayasa->font()).height());

  EXPECT_EQ(Pixel(Form->FHomeX, Form->FHomeY - 1), Platform::Colors::Red) << "the arm of the first frame";
  EXPECT_EQ(Form->FImage->Canvas().Size(), Form->FImage->size());
}

// At twice the resolution the pointer stands between logical pixels; the canvas reports the pixel
// it falls in, also left of and above the canvas while a drag holds it. Rounding would take the
// next pixel for the upper half; truncation the one to the right of or below a negative position.
TEST_F(HighDpiTest, APointerBetweenPixelsReportsThePixelItFallsIn) {
  Start();
  QWindow* Window = Form->windowHandle();
  ASSERT_NE(Window, nullptr);
  const QPointF Canvas = Form->FImage->mapTo(Form.get(), QPoint(0, 0));
  // Through the window, as the window system delivers it: Qt maps it to the canvas.
  auto Send = [&](QEvent::Type Type, QPointF InCanvas, Qt::MouseButton Button, Qt::MouseButtons Held) {
    const QPointF Local = Canvas + InCanvas;
    QMouseEvent Event(Type, Local, Local, Window->mapToGlobal(Local), Button, Held, Qt::ControlModifier);
    QCoreApplication::sendEvent(Window, &Event);
  };
  struct {
    QPointF At;    // in the canvas, logical pixels
    QPoint Pixel;  // reported
  } const Moves[] = {
      {{40.75, 60.5}, {40, 60}},
      {{41.25, 61.99}, {41, 61}},
      {{-0.5, -0.25}, {-1, -1}},
      {{-3.75, 5.5}, {-4, 5}},
  };
  Send(QEvent::MouseButtonPress, {10.5, 20.75}, Qt::LeftButton, Qt::LeftButton);
  ASSERT_TRUE(Form->FDragging) << "a press with Ctrl starts a drag";
  EXPECT_EQ(QPoint(Form->FLastX, Form->FLastY), QPoint(10, 20)) << "the press";
  for (const auto& Move : Moves) {
    Send(QEvent::MouseMove, Move.At, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(QPoint(Form->FLastX, Form->FLastY), Move.Pixel) << Move.At.x() << ", " << Move.At.y();
  }
  Send(QEvent::MouseButtonRelease, {-3.75, 5.5}, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(Form->FDragging);
  EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
}
