// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The main window on the offscreen platform: start-up, layout, the parameter boxes and the scene.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <memory>
#include <numbers>

#include "Button.h"
#include "Edit.h"
#include "ErrorReport.h"
#include "FormFixture.h"
#include "MainFormU.h"
#include "MyImageU.h"
#include "Panel.h"
#include "ScrollBar.h"
#include "Timer.h"
#include "TrackBar.h"

using namespace MainFormU;
using FormMainTest = FormFixture;
using Platform::Colors::Blue;
using Platform::Colors::Gray;
using Platform::Colors::Red;
using Platform::Colors::Silver;
using Platform::Colors::White;

TEST_F(FormMainTest, StartState) {
  Start();
  EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
  EXPECT_TRUE(Form->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(Form->EditHankei->text(), "1");
  EXPECT_EQ(Form->EditCP->text(), "2.5");
  EXPECT_EQ(Form->EditKai->text(), "3");
  EXPECT_EQ(Form->EditNagasa->text(), "?");
  EXPECT_EQ(Form->TrackBarUnit->Position(), 30);
  EXPECT_EQ(Form->TrackBarHayasa->Position(), 5);
  // The interval doubles with each step of the speed slider: position 5 gives 2^5 = 32 ms, and the
  // ends, 0 and 10, give 1 and 1024.
  EXPECT_EQ(Form->Timer->Interval(), 32u);
  EXPECT_FALSE(Form->Timer->Enabled());
  EXPECT_EQ(Radius, 1.0);
  EXPECT_EQ(PointDist, 2.5);
  // The box holds turns and the variable radians, so 3 becomes 6π, about 18.85. The comparison is
  // exact, without a tolerance.
  EXPECT_EQ(TotalAngle, 3 * 2.0 * std::numbers::pi);

  // The canvas fills what the zoom slider and the scroll bars leave of the picture panel, and its
  // bitmap has that size.
  const QRect Inner = Form->PanelImage->contentsRect();
  const QRect Free(Inner.left() + Form->TrackBarUnit->width(), Inner.top(),
                   Inner.width() - Form->TrackBarUnit->width() - Form->ScrollBarTate->width(),
                   Inner.height() - Form->ScrollBarYoko->height());
  EXPECT_EQ(Form->FImage->geometry(), Free);
  EXPECT_EQ(Form->FImage->Canvas().Size(), Free.size());
  EXPECT_GT(Free.width(), 105);

  // The home pixel lies an eighth of the way across and five eighths down. The division comes
  // first and drops the remainder: a height of 500 gives 62 * 5 = 310, not 312.
  EXPECT_EQ(Form->FHomeX, W() / 8);
  EXPECT_EQ(Form->FHomeY, H() / 8 * 5);
  EXPECT_EQ(Form->FImage->OriginX(), Form->FHomeX);
  EXPECT_EQ(Form->FImage->OriginY(), Form->FHomeY);
  EXPECT_EQ(Form->FImage->Scale(), 30);
  // The world origin sits on the home pixel at 30 pixels a unit, so the left edge is negative: a
  // home x of 90 gives -3. Rows count downwards and world y upwards, hence the positive top edge.
  EXPECT_DOUBLE_EQ(Form->FXMin, -Form->FHomeX / 30.0);
  EXPECT_DOUBLE_EQ(Form->FYMax, Form->FHomeY / 30.0);
  EXPECT_EQ(Form->FHomeWX, 0.0);
  EXPECT_EQ(Form->FHomeWY, 0.0);
}

TEST_F(FormMainTest, FirstFrameOnTheCanvas) {
  Start();
  const int HX = Form->FHomeX, HY = Form->FHomeY;
  EXPECT_EQ(Pixel(W() - 1, HY), Silver) << "the frame's x-axis reaches the right edge";
  EXPECT_EQ(Pixel(0, HY), Silver);
  EXPECT_EQ(Pixel(HX, 1), Silver) << "the y-axis reaches the top";
  EXPECT_EQ(Pixel(HX, 0), White) << "drawn upwards, its end pixel at the top row is not drawn";
  EXPECT_EQ(Pixel(W() - 1, H() - 1), White);
  // At 30 pixels a unit the circle's centre is (HX, HY - 30). This pixel and the next two are its
  // rightmost, leftmost and topmost points.
  EXPECT_EQ(Pixel(HX + 30, HY - 30), Blue) << "the circle of radius 1 around (0, 1)";
  EXPECT_EQ(Pixel(HX - 30, HY - 30), Blue);
  EXPECT_EQ(Pixel(HX, HY - 60), Blue);
  EXPECT_EQ(Pixel(HX + 10, HY - 30), White) << "inside the circle";
  // The arm runs from the centre, y = 1, to y = 1 - 2.5 = -1.5, which is 45 rows below the axis.
  // Red at row HY also shows that the arm is drawn over the x-axis and the circle's lowest point.
  for (int Y = HY - 30; Y < HY + 45; ++Y) EXPECT_EQ(Pixel(HX, Y), Red) << "the arm, row " << Y;
  EXPECT_EQ(Pixel(HX, HY + 45), Silver) << "the arm's end pixel is not drawn";
}

// The first picture is drawn at the zoom's start position, 30, whatever the zoom was before the window
// was first shown: its drawing does not hang on the zoom's change event.
TEST_F(FormMainTest, TheFirstFrameIsDrawnWhateverTheZoomWasBeforeTheFirstShowing) {
  struct {
    const char* Fault;  // what a failure means
    int Zoom;
  } const Rows[] = {
      {"the design's position, 20", 20},
      {"the start position already: the zoom does not change at start-up and nothing drew", 30},
      {"the far end", 63},
  };
  for (const auto& Row : Rows) {
    Form.reset();
    Start(QLocale::English, [&Row](TFormMain& F) { F.TrackBarUnit->SetPosition(Row.Zoom); });
    const int HX = Form->FHomeX, HY = Form->FHomeY;
    EXPECT_EQ(Form->FImage->Scale(), 30) << Row.Fault;
    // This pixel tells the scales apart: at zoom 20 the circle's rightmost point would be (HX +
    // 20, HY - 20), and this one would lie outside the circle.
    EXPECT_EQ(Pixel(HX + 30, HY - 30), Blue) << Row.Fault << ": the circle of radius 1 around (0, 1)";
    EXPECT_EQ(Pixel(HX, HY), Red) << Row.Fault << ": the arm";
    EXPECT_EQ(Pixel(W() - 1, HY), Silver) << Row.Fault << ": the frame's x-axis";
    EXPECT_TRUE(Reports.isEmpty()) << Row.Fault;
  }
}

TEST_F(FormMainTest, LayoutNamesCaptionsAndFocusOrder) {
  Start(QLocale::English,
        [](TFormMain& Made) { EXPECT_EQ(Made.size(), QSize(856, 511)) << "the restored size"; });
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("トロコイド"));
  struct {
    const char* Name;
    QString Caption;
  } const Panels[] = {{"PanelHankei", QStringLiteral("　円の半径＝")},
                      {"PanelCP", QStringLiteral("　中心～点＝")},
                      {"PanelKai", QStringLiteral("　回転数　＝")},
                      {"PanelNagasa", QStringLiteral("　長さ＝")}};
  for (const auto& P : Panels) {
    // The lookup goes by object name, so renaming a panel fails here, before the pointer is used.
    auto* Panel = Form->findChild<Platform::TPanel*>(P.Name);
    ASSERT_NE(Panel, nullptr) << P.Name;
    EXPECT_EQ(Panel->Caption(), P.Caption) << P.Name;
    EXPECT_EQ(Panel->height(), 41) << P.Name;
    // A caption can have the right text and still be unreadable if the font lacks its characters,
    // so each one is looked up in the panel's own font.
    const QFontMetrics Metrics(Panel->font());
    for (QChar C : P.Caption)
      EXPECT_TRUE(Metrics.inFont(C)) << P.Name << " renders " << static_cast<int>(C.unicode());
  }
  EXPECT_EQ(Form->LabelHayasa->text(), QStringLiteral("　早い　　　　　遅い"));
  EXPECT_EQ(Form->ButtonDraw->text(), QStringLiteral("描画"));
  EXPECT_EQ(Form->ButtonClose->text(), QStringLiteral("終了"));
  EXPECT_TRUE(QFontMetrics(Form->ButtonClose->font()).inFont(QChar(u'終')));
  EXPECT_TRUE(Form->ButtonDraw->isDefault());
  EXPECT_TRUE(Form->EditNagasa->isReadOnly());
  EXPECT_EQ(Form->TrackBarUnit->toolTip(), QStringLiteral("爪を移動すると拡大・縮小します"));
  EXPECT_EQ(Form->PanelMain->width(), 182);
  EXPECT_EQ(Form->PanelClose->width(), 180) << "inside the bevel of the right panel";
  EXPECT_EQ(Form->ButtonClose->geometry(), QRect(36, 9, 96, 30));

  // Tab visits exactly these, in this order; the close button is left out.
  const QList<QWidget*> Expected{Form->TrackBarUnit, Form->ScrollBarYoko, Form->ScrollBarTate,
                                 Form->EditHankei,   Form->EditCP,        Form->EditKai,
                                 Form->EditNagasa,   Form->ButtonDraw,    Form->TrackBarHayasa};
  // W is a widget here and hides the fixture's W(). The focus chain is a ring that also holds
  // widgets Tab skips, hence the filter. The test comes after the step because the walk starts on
  // the widget that ends it, and the limit of 50 stops a chain that does not lead back.
  QList<QWidget*> Visited;
  QWidget* W = Form->TrackBarUnit;
  do {
    if (W->focusPolicy() & Qt::TabFocus && W->isVisible()) Visited.append(W);
    W = W->nextInFocusChain();
  } while (W != Form->TrackBarUnit && Visited.size() < 50);
  EXPECT_EQ(Visited, Expected);
  EXPECT_EQ(QApplication::focusWidget(), Form->TrackBarUnit);
}

TEST_F(FormMainTest, LeavingABoxThatIsNotANumber) {
  Start();
  struct {
    const char* Typed;
    const char* Message;
  } const Cases[] = {{"", "'' は浮動小数点数ではありません"}, {"abc", "'abc' は浮動小数点数ではありません"}};
  for (const auto& C : Cases) {
    Reports.clear();
    // Start has already stored 1 and 2.5, so without the sentinel a box that was read could not be
    // told from one that was not. The "x" below does the same for the "?" already shown.
    Radius = PointDist = TotalAngle = Sentinel;
    Form->EditNagasa->setText("x");
    const QImage Before = Bitmap();
    TypeAndLeave(Form->EditKai, QString::fromUtf8(C.Typed));
    ASSERT_EQ(Reports.size(), 1) << C.Typed;
    EXPECT_EQ(Reports[0], QString::fromUtf8(C.Message));
    EXPECT_EQ(Radius, 1.0) << "boxes read before the failing one are stored";
    EXPECT_EQ(PointDist, 2.5);
    EXPECT_EQ(TotalAngle, Sentinel) << "the failing box leaves its variable";
    EXPECT_EQ(Form->EditNagasa->text(), "x") << "\"?\" is not written";
    EXPECT_EQ(Bitmap(), Before) << "nothing is drawn";
  }
}

TEST_F(FormMainTest, LeavingABoxWithANumberDrawsTheStaticPicture) {
  Start();
  TypeAndLeave(Form->EditHankei, "2");
  EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
  EXPECT_EQ(Radius, 2.0);
  EXPECT_EQ(Form->EditNagasa->text(), "?");
  const int HX = Form->FHomeX, HY = Form->FHomeY;
  EXPECT_EQ(Pixel(W() - 1, HY), Gray) << "the static picture's axes";
  EXPECT_EQ(Pixel(HX + 60, HY - 60), Blue) << "the circle of radius 2 around (0, 2)";
  // The centre is now 60 rows above the axis and the arm still 2.5 long, so it ends at 2 - 2.5 =
  // -0.5, 15 rows below the axis; that last row is left out.
  for (int Y = HY - 60; Y < HY + 15; ++Y)
    EXPECT_EQ(Pixel(HX, Y), Red) << "the arm down to y = −0.5, row " << Y;

  // A number beyond the double range overflows on storing; the variable keeps its value.
  TypeAndLeave(Form->EditCP, "1e400");
  ASSERT_EQ(Reports.size(), 1);
  // 1e400 is well formed, but a double ends near 1.8e308, so the message is the overflow one and
  // not the one for text that is no number.
  EXPECT_EQ(Reports[0], QString::fromUtf8("浮動小数点数のオーバーフロー"));
  EXPECT_EQ(PointDist, 2.5);
}

TEST_F(FormMainTest, DecimalCommaLocaleFailsAtTheDistanceBox) {
  // Set before the window exists, so that a store during start-up would show. The radius text "1"
  // reads the same in both locales; "2.5" does not, as German writes a comma.
  PointDist = Sentinel;
  Start(QLocale::German);
  ASSERT_EQ(Reports.size(), 1);
  EXPECT_EQ(Reports[0], QString::fromUtf8("'2.5' は浮動小数点数ではありません"));
  EXPECT_EQ(Radius, 1.0) << "the radius box was read first";
  EXPECT_EQ(PointDist, Sentinel);
  EXPECT_EQ(Form->TrackBarUnit->Position(), 30);
  // Nothing drawn but the cleared canvas: not a pixel of any picture, wherever it would stand.
  const QSize Size = Form->FImage->Canvas().Size();
  int Drawn = 0;
  for (int Y = 0; Y < Size.height(); ++Y)
    for (int X = 0; X < Size.width(); ++X) Drawn += Pixel(X, Y) != White;
  EXPECT_EQ(Drawn, 0) << "pixels that are not the cleared canvas's white";
}

// While the box for a box that is not a number is open, the window manager un-maximises the window
// and resizes it in steps (a drag of its edge), and a tick fails: each of them fails, and none
// opens another box. What the steps changed stays, and the failing tick ends the run.
TEST_F(FormMainTest, WhileABoxIsOpenNothingElseOpensOne) {
  Start();
  Form->Timer->SetManual(true);
  Form->ButtonDrawClick();
  ASSERT_TRUE(Form->Timer->Enabled());
  // The bad text goes in only after the run has started, because starting a run reads the boxes
  // and would fail on it.
  Form->EditKai->setText("abc");
  const QSize Maximised = Form->FImage->size();
  QSize Resized;
  // The reporter stands for the open box: whatever its body does happens while the first report is
  // still being handled. Later reports are only recorded, which keeps the steps from nesting and
  // lets the count below reveal them.
  Platform::SetErrorReporter([&](const QString& Message) {
    Reports.append(Message);
    if (Reports.size() > 1) return;
    Form->setWindowState(Qt::WindowNoState);
    for (int Step = 0; Step < 8; ++Step) {
      Form->resize(800 - 20 * Step, 500 - 10 * Step);
      // Each resize has to be handled in here, while the report is open, and not after it has
      // returned.
      QApplication::processEvents();
    }
    Resized = Form->FImage->size();
    // This has to follow the resizes: a failing read still stores the radius box's 1 before it
    // reaches "abc", which would undo the value. At 30 pixels a unit, 1e12 is 3e13 pixels, far
    // above the 32-bit limit of about 2.1e9.
    Radius = 1e12;  // the rolled circle leaves the 32-bit pixel range
    Form->Timer->Fire();
  });
  // Leaving the radius box reads the other boxes too, so the error comes from EditKai although
  // that is not the box being left.
  Platform::Guarded([this] { Form->EditHankeiExit(); });
  ASSERT_EQ(Reports.size(), 1) << Reports.join("\n").toStdString();
  EXPECT_EQ(Reports[0], QString::fromUtf8("'abc' は浮動小数点数ではありません"));
  EXPECT_NE(Resized, Maximised) << "the window was resized";
  EXPECT_EQ(Form->FHomeX, Resized.width() / 8) << "the resizes moved the home pixel";
  EXPECT_EQ(Form->FHomeY, Resized.height() / 8 * 5);
  EXPECT_FALSE(Form->Timer->Enabled()) << "the failing tick ended the run";
}

TEST_F(FormMainTest, CloseButtonClosesTheWindow) {
  Start();
  QTest::mouseClick(Form->ButtonClose, Qt::LeftButton);
  // Closing must hide the window without deleting it, since the fixture still owns Form and it is
  // read here.
  EXPECT_FALSE(Form->isVisible());
}
