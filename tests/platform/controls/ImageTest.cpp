// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <random>
#include <vector>

#include "Image.h"

namespace {

using Platform::TCanvas;
using Platform::TImage;
namespace Colors = Platform::Colors;

constexpr QRgb kParentColor = 0x00FF00;

// A parent with a background of its own, so that what the image does not paint is recognisable.
struct TScene {
  QWidget Parent;
  TImage* Image;

  explicit TScene(QPoint ImagePos) : Image(new TImage(&Parent)) {
    Parent.resize(300, 200);
    QPalette Palette = Parent.palette();
    Palette.setColor(QPalette::Window, QColor::fromRgb(kParentColor));
    Parent.setPalette(Palette);
    Parent.setAutoFillBackground(true);
    Image->move(ImagePos);
  }

  QImage Grab() { return Parent.grab().toImage(); }
};

void Draw(TCanvas& Canvas) {
  Canvas.SetBrushColor(Colors::Red);
  Canvas.FillRect(QRect(5, 6, 20, 10));
  Canvas.SetPenColor(Colors::Blue);
  Canvas.MoveTo(0, 40);
  Canvas.LineTo(79, 45);
  Canvas.SetPenWidth(2);
  Canvas.LineTo(60, 0);
}

// Every pixel of the parent: the bitmap where the image shows it, the parent's colour elsewhere.
::testing::AssertionResult ShowsBitmapAt(const QImage& Grab, const TCanvas& Canvas, QPoint At) {
  const QRect Shown(At, Canvas.Size());
  for (int Y = 0; Y < Grab.height(); ++Y)
    for (int X = 0; X < Grab.width(); ++X) {
      const QRgb Expected = Shown.contains(X, Y) ? Canvas.Pixel(X - At.x(), Y - At.y()) : kParentColor;
      if ((Grab.pixel(X, Y) & 0xFFFFFFu) != Expected)
        return ::testing::AssertionFailure() << "pixel (" << X << ", " << Y << ") is " << std::hex
                                             << (Grab.pixel(X, Y) & 0xFFFFFFu) << ", expected " << Expected;
    }
  return ::testing::AssertionSuccess();
}

TEST(Image, StartsAt105x105WithoutABitmap) {
  TImage Image(nullptr);
  EXPECT_EQ(Image.size(), QSize(105, 105));
  EXPECT_FALSE(Image.HasBitmap());
  EXPECT_EQ(Image.Canvas().Size(), QSize(105, 105));
  EXPECT_TRUE(Image.HasBitmap());
}

TEST(Image, BitmapTakesTheSizeAtFirstUseAndKeepsIt) {
  TImage Image(nullptr);
  Image.resize(300, 200);
  EXPECT_FALSE(Image.HasBitmap());
  TCanvas& Canvas = Image.Canvas();
  EXPECT_EQ(Canvas.Size(), QSize(300, 200));
  for (const QSize Later : {QSize(500, 400), QSize(50, 40), QSize(300, 10)}) {
    Image.resize(Later);
    EXPECT_EQ(&Image.Canvas(), &Canvas);
    EXPECT_EQ(Canvas.Size(), QSize(300, 200));
  }
}

TEST(Image, PaintsTheBitmapAtItsTopLeftUnstretched) {
  for (const QPoint At : {QPoint(0, 0), QPoint(17, 23)}) {
    SCOPED_TRACE(::testing::Message() << "image at " << At.x() << ", " << At.y());
    TScene Scene(At);
    Scene.Image->resize(80, 60);
    TCanvas& Canvas = Scene.Image->Canvas();
    Draw(Canvas);
    EXPECT_TRUE(ShowsBitmapAt(Scene.Grab(), Canvas, At));

    // Larger than its bitmap: the parent shows beyond it.
    Scene.Image->resize(150, 120);
    EXPECT_TRUE(ShowsBitmapAt(Scene.Grab(), Canvas, At));
    // Smaller: the bitmap is cut off, not shrunk.
    Scene.Image->resize(40, 30);
    const QImage Small = Scene.Grab();
    EXPECT_EQ(Small.pixel(At.x() + 10, At.y() + 10) & 0xFFFFFFu, Colors::Red);
    EXPECT_EQ(Small.pixel(At.x() + 45, At.y() + 10) & 0xFFFFFFu, kParentColor);
  }
}

TEST(Image, PaintsNothingBeforeTheBitmapExists) {
  TScene Scene(QPoint(10, 10));
  const QImage Grab = Scene.Grab();
  EXPECT_FALSE(Scene.Image->HasBitmap());
  for (const QPoint P : {QPoint(10, 10), QPoint(60, 60), QPoint(114, 114), QPoint(0, 0)})
    EXPECT_EQ(Grab.pixel(P) & 0xFFFFFFu, kParentColor);
}

TEST(Image, DrawingOutsideTheBitmapLeavesNoTrace) {
  TScene Scene(QPoint(0, 0));
  Scene.Image->resize(80, 60);
  TCanvas& Canvas = Scene.Image->Canvas();
  Scene.Image->resize(200, 150);
  Canvas.SetBrushColor(Colors::Red);
  Canvas.FillRect(QRect(100, 70, 50, 50));
  Canvas.FillRect(QRect(0, 60, 80, 10));
  Canvas.SetPenColor(Colors::Blue);
  Canvas.MoveTo(81, 0);
  Canvas.LineTo(190, 140);
  Canvas.SetPenWidth(2);
  Canvas.MoveTo(-1000, 61);
  Canvas.LineTo(1000, 61);
  Canvas.LineTo(1000, -1000);

  EXPECT_EQ(Canvas.Size(), QSize(80, 60));
  for (int Y = 0; Y < 60; ++Y)
    for (int X = 0; X < 80; ++X) ASSERT_EQ(Canvas.Pixel(X, Y), Colors::White) << X << ", " << Y;
  EXPECT_TRUE(ShowsBitmapAt(Scene.Grab(), Canvas, QPoint(0, 0)));
}

// On screen, where Qt skips the parent's background under controls that paint all of themselves.
TEST(Image, ParentBackgroundShowsOnScreenWhereTheControlOutgrowsItsBitmap) {
  TScene Scene(QPoint(10, 10));
  Scene.Image->resize(80, 60);
  Scene.Image->Canvas();
  Scene.Parent.show();
  QCoreApplication::processEvents();
  Scene.Image->resize(150, 120);
  // Repaint the parent in another colour: it must reach under the part the bitmap does not cover.
  QPalette Palette = Scene.Parent.palette();
  Palette.setColor(QPalette::Window, QColor::fromRgb(0xFFFF00));
  Scene.Parent.setPalette(Palette);
  Scene.Parent.repaint();
  const QImage Screen = Scene.Parent.screen()->grabWindow(Scene.Parent.winId()).toImage();
  ASSERT_GE(Screen.width(), 160);
  EXPECT_EQ(Screen.pixel(50, 50) & 0xFFFFFFu, Colors::White);
  for (const QPoint P : {QPoint(100, 30), QPoint(150, 120), QPoint(50, 100), QPoint(5, 5)})
    EXPECT_EQ(Screen.pixel(P) & 0xFFFFFFu, 0xFFFF00u) << P.x() << ", " << P.y();
}

// Records what each paint event asked for.
class TRecordingImage : public TImage {
 public:
  using TImage::TImage;
  QRegion Painted;

 protected:
  void paintEvent(QPaintEvent* Event) override {
    Painted += Event->region();
    TImage::paintEvent(Event);
  }
};

void ProcessEvents() {
  for (int K = 0; K < 4; ++K) QCoreApplication::processEvents();
}

TEST(Image, RepaintsWhatChangedOnly) {
  QWidget Parent;
  Parent.resize(500, 400);
  auto* Image = new TRecordingImage(&Parent);
  Image->resize(400, 300);
  TCanvas& Canvas = Image->Canvas();
  Parent.show();
  ProcessEvents();
  Image->Painted = QRegion();

  Canvas.MoveTo(10, 10);
  Canvas.LineTo(30, 14);
  Canvas.LineTo(20, 25);
  ProcessEvents();
  for (const QPoint P : {QPoint(10, 10), QPoint(29, 14), QPoint(30, 14), QPoint(21, 24)})
    EXPECT_TRUE(Image->Painted.contains(P)) << P.x() << ", " << P.y();
  EXPECT_FALSE(Image->Painted.contains(QPoint(399, 299)));
  EXPECT_FALSE(Image->Painted.contains(QPoint(200, 150)));

  // The repaint shows the new pixels.
  const QImage Shown = Image->grab().toImage();
  EXPECT_EQ(Shown.pixel(20, 12) & 0xFFFFFFu, Colors::Black);
}

// What the window shows of the image, grabbed from the screen, against the bitmap.
::testing::AssertionResult ScreenShowsBitmap(QWidget& Window, TImage& Image) {
  const QImage Screen = Window.screen()->grabWindow(Window.winId()).toImage();
  const QPoint At = Image.mapTo(&Window, QPoint(0, 0));
  const TCanvas& Canvas = Image.Canvas();
  for (int Y = 0; Y < Canvas.Size().height(); ++Y)
    for (int X = 0; X < Canvas.Size().width(); ++X)
      if ((Screen.pixel(At.x() + X, At.y() + Y) & 0xFFFFFFu) != Canvas.Pixel(X, Y))
        return ::testing::AssertionFailure()
               << "pixel (" << X << ", " << Y << ") is " << std::hex
               << (Screen.pixel(At.x() + X, At.y() + Y) & 0xFFFFFFu) << ", expected " << Canvas.Pixel(X, Y);
  return ::testing::AssertionSuccess();
}

// Changes that come within the interval after a repaint wait for it to pass, unless the window
// paints anything else first: then they are painted with it.
TEST(Image, WaitingChangesArePaintedWithTheNextPaintOfTheWindow) {
  QWidget Parent;
  Parent.resize(300, 200);
  auto* Image = new TRecordingImage(&Parent);
  Image->resize(200, 150);
  auto* Other = new QLabel(QStringLiteral("a"), &Parent);
  Other->move(250, 10);
  TCanvas& Canvas = Image->Canvas();
  Image->SetRepaintInterval(3600 * 1000);  // an hour: no test waits for it to pass
  Parent.show();
  ProcessEvents();
  Image->Painted = QRegion();

  // After a quiet spell, painted as soon as control returns to the event loop.
  Canvas.MoveTo(10, 10);
  Canvas.LineTo(40, 10);
  ProcessEvents();
  EXPECT_TRUE(Image->Painted.contains(QPoint(20, 10)));
  EXPECT_FALSE(Image->RepaintPending());

  // Soon after: it waits.
  Image->Painted = QRegion();
  Canvas.MoveTo(10, 50);
  Canvas.LineTo(40, 50);
  ProcessEvents();
  EXPECT_TRUE(Image->RepaintPending());
  EXPECT_FALSE(Image->Painted.contains(QPoint(20, 50)));

  // Another control repaints: the waiting change comes along, and the screen shows the bitmap.
  Other->setText(QStringLiteral("b"));
  ProcessEvents();
  EXPECT_TRUE(Image->Painted.contains(QPoint(20, 50)));
  EXPECT_FALSE(Image->RepaintPending());
  EXPECT_TRUE(ScreenShowsBitmap(Parent, *Image));
}

// However the changes fall into the intervals, every changed pixel is repainted in the end.
TEST(Image, ThrottledRepaintsCoverEveryChangedPixel) {
  QWidget Parent;
  Parent.resize(300, 200);
  auto* Image = new TRecordingImage(&Parent);
  Image->resize(260, 180);
  TCanvas& Canvas = Image->Canvas();
  Image->SetRepaintInterval(20);
  Parent.show();
  ProcessEvents();
  Image->Painted = QRegion();
  const QImage Before = Canvas.Bitmap().copy();

  std::mt19937 Rng(12);
  std::uniform_int_distribution<int> X(-10, 270), Y(-10, 190), Width(1, 3), Pause(0, 3);
  for (int K = 0; K < 60; ++K) {
    Canvas.SetPenWidth(Width(Rng));
    Canvas.SetPenColor(Platform::TColor(Rng()) & 0xFFFFFFu);
    Canvas.MoveTo(X(Rng), Y(Rng));
    Canvas.LineTo(X(Rng), Y(Rng));
    if (K % 15 == 14) Canvas.FillRect(Canvas.ClipRect());
    for (int P = Pause(Rng); P > 0; --P) QCoreApplication::processEvents();
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Image->RepaintPending(); }, 5000));
  ProcessEvents();
  for (int PY = 0; PY < 180; ++PY)
    for (int PX = 0; PX < 260; ++PX)
      if (Canvas.Bitmap().pixel(PX, PY) != Before.pixel(PX, PY)) {
        ASSERT_TRUE(Image->Painted.contains(QPoint(PX, PY))) << PX << ", " << PY;
      }
  EXPECT_TRUE(ScreenShowsBitmap(Parent, *Image));
}

}  // namespace
