// The window at twice the resolution (QT_SCALE_FACTOR=2): laid out, captions whole, picture drawn.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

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
