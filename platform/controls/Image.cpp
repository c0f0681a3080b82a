// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "Image.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "ErrorReport.h"

namespace Platform {

TImage::TImage(QWidget* Owner) : QWidget(Owner) {
  resize(105, 105);
  FRepaintTimer.setSingleShot(true);
  FRepaintTimer.setTimerType(Qt::PreciseTimer);
  connect(&FRepaintTimer, &QTimer::timeout, this, [this] { RepaintChanges(); });
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
  if (!FCanvas) {
    FCanvas = std::make_unique<TCanvas>(size());
    FCanvas->SetOnChange([this] { ScheduleRepaint(); });
    UpdateOpaque();
  }
  return *FCanvas;
}

int TImage::RepaintInterval() const {
  if (FRepaintInterval > 0) return FRepaintInterval;
  const QScreen* Screen = screen();
  const double Rate = Screen != nullptr ? Screen->refreshRate() : 0;
  // Painting faster than the screen shows only takes time from the drawing.
  return Rate >= 1 ? std::clamp(static_cast<int>(1000 / Rate), 1, 100) : 16;
}

// A frame is many small operations: collect them and repaint their region once, when control
// returns to the event loop, and no sooner than one interval after the last repaint.
void TImage::ScheduleRepaint() {
  if (FRepaintPending) return;
  FRepaintPending = true;
  if (FWatchedWindow != window()) {
    if (FWatchedWindow) FWatchedWindow->removeEventFilter(this);
    FWatchedWindow = window();
    FWatchedWindow->installEventFilter(this);
  }
  const qint64 Wait = FSinceRepaint.isValid() ? RepaintInterval() - FSinceRepaint.elapsed() : 0;
  FRepaintTimer.start(static_cast<int>(std::max<qint64>(Wait, 0)));
}

void TImage::RepaintChanges() {
  if (!FRepaintPending) return;
  FRepaintPending = false;
  FRepaintTimer.stop();
  FSinceRepaint.start();
  update(FCanvas->TakeChangedRegion());
}

// The window is about to paint what is dirty in it: the canvas's pending changes join in, so
// that they reach the screen no later than anything drawn after them (the length shown at the
// end of a run comes with the final frame).
bool TImage::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == FWatchedWindow && Event->type() == QEvent::UpdateRequest && FRepaintPending)
    RepaintChanges();
  return QWidget::eventFilter(Watched, Event);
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

// Where the pointer is in Control's pixels, fractions kept. On its way from the window to a control,
// Qt rounds the position to whole pixels (at a scale of 1.5 or 2 the pointer stands between them)
// and keeps the exact one as the position in the window; mapped back onto the control, that one
// lies within half a pixel of the rounded one. An event sent straight to the control has no such
// pair, and its own position is exact.
QPointF Position(const QWidget* Control, const QMouseEvent* Event) {
  const QPointF InWindow = Control->mapFrom(Control->window(), Event->scenePosition());
  const QPointF Rounding = InWindow - Event->position();
  return qAbs(Rounding.x()) <= 0.5 && qAbs(Rounding.y()) <= 0.5 ? InWindow : Event->position();
}
}  // namespace

void TImage::mousePressEvent(QMouseEvent* Event) {
  if (!FOnMouseDown) return;
  const QPointF P = Position(this, Event);
  Guarded([&] { FOnMouseDown(Event->button(), Event->modifiers(), PixelOf(P.x()), PixelOf(P.y())); });
}

void TImage::mouseMoveEvent(QMouseEvent* Event) {
  if (!FOnMouseMove) return;
  const QPointF P = Position(this, Event);
  Guarded([&] { FOnMouseMove(Event->modifiers(), PixelOf(P.x()), PixelOf(P.y())); });
}

void TImage::mouseReleaseEvent(QMouseEvent* Event) {
  if (!FOnMouseUp) return;
  const QPointF P = Position(this, Event);
  Guarded([&] { FOnMouseUp(Event->button(), Event->modifiers(), PixelOf(P.x()), PixelOf(P.y())); });
}

}  // namespace Platform
