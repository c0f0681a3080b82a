#include "Image.h"

#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

#include "ErrorReport.h"

namespace Platform {

TImage::TImage(QWidget* Owner) : QWidget(Owner) { resize(105, 105); }

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
  if (!FCanvas) {
    FCanvas = std::make_unique<TCanvas>(size());
    FCanvas->SetOnChange([this] { ScheduleRepaint(); });
    UpdateOpaque();
  }
  return *FCanvas;
}

// A frame is many small operations: collect them and repaint their region once, when control
// returns to the event loop.
void TImage::ScheduleRepaint() {
  if (FRepaintPending) return;
  FRepaintPending = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        FRepaintPending = false;
        update(FCanvas->TakeChangedRegion());
      },
      Qt::QueuedConnection);
}

// Qt may skip painting the parent's background under the control only while the bitmap covers it.
void TImage::UpdateOpaque() {
  const bool Covered = FCanvas && FCanvas->Size().width() >= width() && FCanvas->Size().height() >= height();
  setAttribute(Qt::WA_OpaquePaintEvent, Covered);
}

void TImage::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  UpdateOpaque();
}

void TImage::paintEvent(QPaintEvent* Event) {
  if (!FCanvas) return;
  const QImage& Bitmap = FCanvas->Bitmap();
  const QRegion Region = Event->region() & QRect(QPoint(0, 0), Bitmap.size());
  if (Region.isEmpty()) return;
  QPainter Painter(this);
  for (const QRect& Rect : Region) Painter.drawImage(Rect.topLeft(), Bitmap, Rect);
}

namespace {
// Pixel coordinates of a mouse event; with fractional device positions, the pixel it falls in.
std::int32_t PixelOf(double Coordinate) { return static_cast<std::int32_t>(std::floor(Coordinate)); }
}  // namespace

void TImage::mousePressEvent(QMouseEvent* Event) {
  if (!FOnMouseDown) return;
  const QPointF P = Event->position();
  Guarded([&] { FOnMouseDown(Event->button(), Event->modifiers(), PixelOf(P.x()), PixelOf(P.y())); });
}

void TImage::mouseMoveEvent(QMouseEvent* Event) {
  if (!FOnMouseMove) return;
  const QPointF P = Event->position();
  Guarded([&] { FOnMouseMove(Event->modifiers(), PixelOf(P.x()), PixelOf(P.y())); });
}

void TImage::mouseReleaseEvent(QMouseEvent* Event) {
  if (!FOnMouseUp) return;
  const QPointF P = Event->position();
  Guarded([&] { FOnMouseUp(Event->button(), Event->modifiers(), PixelOf(P.x()), PixelOf(P.y())); });
}

}  // namespace Platform
