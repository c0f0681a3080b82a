// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The window on screens of 125 %, 150 % and 200 % (one offscreen screen per scale, beside one at
// 100 %): laid out with whole captions, and the picture drawn in the screen's
// own pixels at the size it has at 100 %, shown one to one, also after the window changes screens.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "Button.h"
#include "FormFixture.h"
#include "Panel.h"
#include "ScrollBar.h"

using namespace MainFormU;

namespace {

QScreen* ScreenOfRatio(qreal Ratio) {
  for (QScreen* Screen : QGuiApplication::screens())
    if (Screen->devicePixelRatio() == Ratio) return Screen;
  return nullptr;
}

// What the program draws with a pen Width logical pixels wide at Ratio: at least one device pixel,
// halves rounded up.
int PenAt(int Width, qreal Ratio) { return std::max(1, static_cast<int>(std::floor(Width * Ratio + 0.5))); }

// Rounded to nearest, ties to even, as the canvas's world-to-pixel rule rounds.
int RoundEven(double X) { return static_cast<int>(std::nearbyint(X)); }

// The first frame at angle 0 with the starting parameters, drawn by the drawing calls of a frame
// on Canvas, whose origin and scale are set already.
void DrawFirstFrame(MyImageU::TMyImage& Canvas, int ThinPen, int TracePen) {
  const QSize Size = Canvas.Canvas().Size();
  double XMin, XMax, YMin, YMax;
  Canvas.ScreenToWorld(0, 0, XMin, YMax);
  Canvas.ScreenToWorld(Size.width(), Size.height(), XMax, YMin);
  Canvas.Clear();
  Canvas.SetPenWidth(ThinPen);
  Canvas.SetPenColor(Platform::Colors::Silver);
  Canvas.Axes(XMin, XMax, YMin, YMax, 1.0471975511965979, 1);
  Canvas.SetPenColor(Platform::Colors::Blue);
  Canvas.Circle(0, 1, 1);
  Canvas.Line(0, 1, 0, 0);  // the radius to the rim point, straight down at angle 0
  Canvas.SetPenColor(Platform::Colors::Red);
  Canvas.Line(0, 1, 0, 1 - 2.5);  // the arm to the tracing point
  Canvas.SetPenWidth(TracePen);
  Canvas.PlotParametric(TracingPoint, 2000, 0, 0);
}

class HighDpiTest : public FormFixture {
 protected:
  // Starts the window maximised on the screen of this ratio.
  void StartOn(qreal Ratio) {
    QScreen* Screen = ScreenOfRatio(Ratio);
    ASSERT_NE(Screen, nullptr) << "no screen of ratio " << Ratio;
    QLocale::setDefault(QLocale(QLocale::English));
    Form = std::make_unique<TFormMain>();
    Form->setScreen(Screen);
    Form->move(Screen->availableGeometry().topLeft() + QPoint(20, 20));
    Form->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Form->FImage != nullptr; }, 5000));
    QApplication::processEvents();
    ASSERT_EQ(Form->devicePixelRatioF(), Ratio);
  }

  // Moves the window to the screen of this ratio and waits until the canvas has taken it. The
  // window keeps its size in logical pixels, as a window manager keeps it (Qt 6.8's offscreen
  // platform keeps some other size instead: the window is given its own back).
  void MoveTo(qreal Ratio) {
    QScreen* Screen = ScreenOfRatio(Ratio);
    ASSERT_NE(Screen, nullptr);
    const QSize Size = Form->size();
    Form->windowHandle()->setScreen(Screen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->FImage->PixelRatio() == Ratio; }, 5000));
    if (Form->size() != Size) {
      Form->setGeometry(QRect(Screen->availableGeometry().topLeft() +
                                  (Form->geometry().topLeft() - Form->frameGeometry().topLeft()),
                              Size));
      ASSERT_TRUE(QTest::qWaitFor([&] { return Form->size() == Size; }, 5000));
    }
    QApplication::processEvents();
  }

  // The picture as the same drawing calls make it on a canvas at ratio 1 of the same size, with
  // the zoom, the home pixel and the pens multiplied by Ratio. The canvas's owner stands on the
  // screen at 100 %.
  QImage Reference(qreal Ratio) {
    const QSize Device = Form->FImage->Canvas().Size();
    QWidget Owner;
    Owner.setScreen(ScreenOfRatio(1));
    Owner.resize(Device);
    Owner.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Owner));
    EXPECT_EQ(Owner.devicePixelRatioF(), 1.0);
    MyImageU::TMyImage Canvas(&Owner);
    EXPECT_EQ(Canvas.Canvas().Size(), Device);
    const QSize Logical = Form->FImage->size();
    Canvas.SetOrigin(RoundEven(Logical.width() / 8 * Ratio), RoundEven(Logical.height() / 8 * 5 * Ratio));
    Canvas.SetScale(RoundEven(30 * Ratio));
    DrawFirstFrame(Canvas, PenAt(1, Ratio), PenAt(2, Ratio));
    return Canvas.Canvas().Bitmap().copy();
  }

  // The window, as shown at its resolution, has the bitmap one to one over the canvas's place in
  // it: its logical rectangle times the ratio, each edge rounded as Qt places it. At a fractional
  // ratio that place may be a device pixel narrower than the bitmap, whose last column or row the
  // neighbouring control then covers.
  void ExpectShownOneToOne() {
    // Until the canvas's changes are painted; then the window's pixels as they were painted (its
    // backing store, a device-pixel image on the offscreen platform), not painted afresh for a grab.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Form->FImage->RepaintPending(); }, 5000));
    QApplication::processEvents();
    const auto* Store = dynamic_cast<const QImage*>(Form->backingStore()->paintDevice());
    ASSERT_NE(Store, nullptr);
    const QImage Shown = Store->convertToFormat(QImage::Format_RGB32);
    const QImage Bitmap = Form->FImage->Canvas().Bitmap();
    const qreal Ratio = Form->devicePixelRatioF();
    const QRect Logical(Form->FImage->mapTo(Form.get(), QPoint(0, 0)), Form->FImage->size());
    const QPoint At(qRound(Logical.left() * Ratio), qRound(Logical.top() * Ratio));
    const QPoint End(qRound((Logical.right() + 1) * Ratio), qRound((Logical.bottom() + 1) * Ratio));
    const QSize Place = QSize(End.x() - At.x(), End.y() - At.y()).boundedTo(Bitmap.size());
    EXPECT_GE(Place.width(), Bitmap.width() - 1);
    EXPECT_GE(Place.height(), Bitmap.height() - 1);
    ASSERT_TRUE(Shown.rect().contains(QRect(At, Place)))
        << "shown " << Shown.width() << "x" << Shown.height() << ", the canvas at " << At.x() << ", "
        << At.y() << " " << Place.width() << "x" << Place.height() << ", window " << Form->width() << "x"
        << Form->height();
    int Differing = 0;
    for (int Y = 0; Y < Place.height(); ++Y)
      for (int X = 0; X < Place.width(); ++X)
        Differing += Shown.pixel(At.x() + X, At.y() + Y) != Bitmap.pixel(X, Y) ? 1 : 0;
    EXPECT_EQ(Differing, 0) << "pixels the window shows otherwise than the bitmap has them, the canvas at ("
                            << Logical.left() << ", " << Logical.top() << ") logical";
  }
};

class HighDpiRatioTest : public HighDpiTest, public ::testing::WithParamInterface<qreal> {};

}  // namespace

// A bitmap of the logical size would be stretched (2×2 blocks at 200 %, uneven lines at 150 %);
// a zoom or pen left in logical pixels would draw the picture smaller or thinner than at 100 %.
TEST_P(HighDpiRatioTest, DrawsTheFirstFrameInDevicePixelsAtTheSizeItHasAt100Percent) {
  const qreal Ratio = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartOn(Ratio));
  EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
  const QSize Logical = Form->FImage->size();
  EXPECT_EQ(Form->FImage->Canvas().Size(),
            QSize(qRound(Logical.width() * Ratio), qRound(Logical.height() * Ratio)))
      << "the bitmap has the free area's size in device pixels";
  EXPECT_EQ(Form->FImage->Scale(), RoundEven(30 * Ratio));

  const QImage Expected = Reference(Ratio);
  EXPECT_TRUE(Form->FImage->Canvas().Bitmap() == Expected) << "the first frame differs from the reference";
  ASSERT_NO_FATAL_FAILURE(ExpectShownOneToOne());

  // Frames of a run, each repainting only what changed: every change reaches the window.
  Form->ButtonDrawClick();
  Form->Timer->SetInterval(3600000);  // enabled, but ticking only here
  for (int I = 0; I < 40; ++I) {
    Platform::Guarded([this] { Form->TimerTimer(); });
    QApplication::processEvents();
  }
  ASSERT_NO_FATAL_FAILURE(ExpectShownOneToOne());

  // The visible rectangle spans the whole canvas, not its logical size.
  EXPECT_DOUBLE_EQ(Form->FXMax - Form->FXMin,
                   Form->FImage->Canvas().Size().width() / double(Form->FImage->Scale()));
}

INSTANTIATE_TEST_SUITE_P(Scales, HighDpiRatioTest, ::testing::Values(1.25, 1.5, 2.0));

// At 200 % a logical pixel is two canvas pixels: every way of moving the view moves the drawing
// as far on the screen as at 100 %, and the length does not depend on the screen.
TEST_F(HighDpiTest, NavigationCountsLogicalPixelsAt200Percent) {
  ASSERT_NO_FATAL_FAILURE(StartOn(2));
  auto Origin = [this] { return QPoint(Form->FImage->OriginX(), Form->FImage->OriginY()); };
  const QPoint Home(Form->FHomeX, Form->FHomeY);
  EXPECT_EQ(Home, QPoint(Form->FImage->width() / 8 * 2, Form->FImage->height() / 8 * 5 * 2));

  // A Ctrl-drag of 10 logical pixels, delivered through the window as the window system does.
  QWindow* Window = Form->windowHandle();
  const QPointF Canvas = Form->FImage->mapTo(Form.get(), QPoint(0, 0));
  auto Send = [&](QEvent::Type Type, QPointF At, Qt::MouseButton Button, Qt::MouseButtons Held) {
    const QPointF Local = Canvas + At;
    QMouseEvent Event(Type, Local, Local, Window->mapToGlobal(Local), Button, Held, Qt::ControlModifier);
    QCoreApplication::sendEvent(Window, &Event);
  };
  Send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
  Send(QEvent::MouseMove, {110, 100}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(Origin(), Home + QPoint(20, 0)) << "a drag of 10 logical pixels";
  Send(QEvent::MouseMove, {110.5, 95}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(Origin(), Home + QPoint(21, -10)) << "half a logical pixel is a canvas pixel";
  Send(QEvent::MouseButtonRelease, {110.5, 95}, Qt::LeftButton, Qt::NoButton);

  Form->ScrollBarYoko->SetPosition(1);
  EXPECT_EQ(Origin(), Home + QPoint(-10, 0)) << "one scroll-bar unit";
  Form->ScrollBarYoko->SetPosition(0);
  ASSERT_EQ(Origin(), Home);

  Form->TrackBarUnit->setFocus();
  QTest::keyClick(Form->TrackBarUnit, Qt::Key_Up);
  EXPECT_EQ(Origin(), Home + QPoint(0, 2 * 30 * 2)) << "an arrow key moves K·S·2 canvas pixels";
  QTest::keyClick(Form->TrackBarUnit, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(Origin(), Home + QPoint(20 * 30 * 2, 2 * 30 * 2));

  for (Platform::TEdit* Box : {Form->EditHankei, Form->EditCP, Form->EditKai}) Box->setText("1");
  Form->ButtonDrawClick();
  RunToEnd(*Form);
  EXPECT_EQ(Form->EditNagasa->text(), "8.0000");
  EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
}

// Moved to a screen of another scale in the middle of a run: the bitmap is made anew for the new
// ratio, the picture is drawn again at the same place and size on the screen, and the run goes on.
TEST_F(HighDpiTest, AnotherScreensRatioRedrawsThePictureAndTheRunGoesOn) {
  ASSERT_NO_FATAL_FAILURE(StartOn(1.5));
  const QSize Logical = Form->FImage->size();
  Form->ScrollBarTate->SetPosition(-4);  // the drawing 20 logical pixels lower
  Form->ButtonDrawClick();
  Form->Timer->SetInterval(3600000);  // enabled, but ticking only here
  for (int I = 0; I < 10; ++I) Platform::Guarded([this] { Form->TimerTimer(); });
  const double AngleBefore = Angle;

  ASSERT_NO_FATAL_FAILURE(MoveTo(2));
  EXPECT_EQ(Form->FImage->size(), Logical);
  EXPECT_EQ(Form->FImage->Canvas().Size(), Logical * 2);
  EXPECT_EQ(Form->FImage->Scale(), 60);
  // The world point at the home pixel stays there: the origin 20 logical pixels below it.
  EXPECT_EQ(QPoint(Form->FImage->OriginX(), Form->FImage->OriginY()),
            QPoint(Form->FHomeX, Form->FHomeY + 40));
  ASSERT_EQ(Angle, AngleBefore);
  std::int32_t X, Y;
  Form->FImage->WorldToScreen(Radius * Angle, 2 * Radius, X, Y);
  EXPECT_EQ(Form->FImage->Canvas().Pixel(X, Y), Platform::Colors::Blue)
      << "the top of the circle, drawn again at the current angle";
  ASSERT_NO_FATAL_FAILURE(ExpectShownOneToOne());

  EXPECT_TRUE(Form->Timer->Enabled()) << "the run goes on";
  RunToEnd(*Form);
  EXPECT_GT(Angle, AngleBefore);
  EXPECT_EQ(Form->EditNagasa->text(), QStringLiteral("%1").arg(ArcLength, 0, 'f', 4));

  ASSERT_NO_FATAL_FAILURE(MoveTo(1));
  EXPECT_EQ(Form->FImage->Canvas().Size(), Logical) << "back at 100 %: one canvas pixel a pixel";
  EXPECT_EQ(Form->FImage->Scale(), 30);
  EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
}

TEST_F(HighDpiTest, LaysOutWithWholeCaptionsAt200Percent) {
  ASSERT_NO_FATAL_FAILURE(StartOn(2));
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
}

// At 200 % the pointer stands between logical pixels, on a canvas pixel; the canvas reports the
// pixel it falls in, also left of and above the canvas while a drag holds it. Rounding would take
// the next pixel for the upper half; truncation the one to the right of or below a negative position.
TEST_F(HighDpiTest, APointerBetweenLogicalPixelsReportsTheCanvasPixelItFallsIn) {
  ASSERT_NO_FATAL_FAILURE(StartOn(2));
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
    QPoint Pixel;  // reported, in canvas pixels
  } const Moves[] = {
      {{40.75, 60.5}, {81, 121}},
      {{41.25, 61.99}, {82, 123}},
      {{-0.5, -0.25}, {-1, -1}},
      {{-3.75, 5.5}, {-8, 11}},
  };
  Send(QEvent::MouseButtonPress, {10.5, 20.75}, Qt::LeftButton, Qt::LeftButton);
  ASSERT_TRUE(Form->FDragging) << "a press with Ctrl starts a drag";
  EXPECT_EQ(QPoint(Form->FLastX, Form->FLastY), QPoint(21, 41)) << "the press";
  for (const auto& Move : Moves) {
    Send(QEvent::MouseMove, Move.At, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(QPoint(Form->FLastX, Form->FLastY), Move.Pixel) << Move.At.x() << ", " << Move.At.y();
  }
  Send(QEvent::MouseButtonRelease, {-3.75, 5.5}, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(Form->FDragging);
  EXPECT_TRUE(Reports.isEmpty()) << Reports.join("\n").toStdString();
}
