// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "Image.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

#include "CheckedInt.h"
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
    FPixelRatio = devicePixelRatioF();
    FLogicalSize = size();
    // QSize times a ratio rounds each side as Qt sizes the window's backing store.
    FCanvas = std::make_unique<TCanvas>(FLogicalSize * FPixelRatio);
    FCanvas->SetOnChange([this] { ScheduleRepaint(); });
    UpdateOpaque();
  }
  return *FCanvas;
}

qreal TImage::PixelRatio() const { return FCanvas ? FPixelRatio : devicePixelRatioF(); }

QSize TImage::PixelSize() const { return size() * PixelRatio(); }

std::int32_t TImage::ToPixels(std::int32_t Logical) const {
  const qreal Ratio = PixelRatio();
  return Ratio == 1 ? Logical : Round(static_cast<double>(Logical) * Ratio);
}

std::int32_t TImage::PenPixels(std::int32_t Width) const {
  const qreal Ratio = PixelRatio();
  if (Ratio == 1) return Width;
  // The canvas draws any pen wider than it can hold the same, so a huge width saturates.
  const double Pixels = std::floor(static_cast<double>(Width) * Ratio + 0.5);
  return static_cast<std::int32_t>(
      std::clamp(Pixels, 1.0, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

bool TImage::event(QEvent* Event) {
  switch (Event->type()) {
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
      CheckPixelRatio();
      break;
    default:
      break;
  }
  return QWidget::event(Event);
}

// Qt tells of a new ratio in different ways on different platforms and versions (a screen change,
// a ratio change, or only a repaint at the new ratio), so each of them looks. The bitmap is made
// anew once control is back in the event loop, never in the middle of painting.
void TImage::CheckPixelRatio() {
  if (!FCanvas || FRatioCheckPosted || devicePixelRatioF() == FPixelRatio) return;
  FRatioCheckPosted = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        FRatioCheckPosted = false;
        const qreal Ratio = devicePixelRatioF();
        if (Ratio == FPixelRatio) return;
        const std::unique_ptr<TCanvas> Old =
            std::exchange(FCanvas, std::make_unique<TCanvas>(FLogicalSize * Ratio));
        FPixelRatio = Ratio;
        FCanvas->SetPenColor(Old->PenColor());
        FCanvas->SetPenWidth(Old->PenWidth());
        FCanvas->SetBrushColor(Old->BrushColor());
        FCanvas->SetBrushStyle(Old->BrushStyle());
        FCanvas->SetOnChange([this] { ScheduleRepaint(); });
        FRepaintPending = false;
        FRepaintTimer.stop();
        UpdateOpaque();
        update();
        if (FOnPixelRatioChange) Guarded(FOnPixelRatioChange);
      },
      Qt::QueuedConnection);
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
  const QRegion Changed = FCanvas->TakeChangedRegion();
  if (FPixelRatio == 1) {
    update(Changed);
    return;
  }
  // From canvas pixels to the logical pixels that cover them. Rounded outward, neighbouring
  // rectangles overlap, so the region is built by union rather than from a banded list.
  QRegion Region;
  for (const QRect& Rect : Changed)
    Region += QRectF(Rect.x() / FPixelRatio, Rect.y() / FPixelRatio, Rect.width() / FPixelRatio,
                     Rect.height() / FPixelRatio)
                  .toAlignedRect();
  update(Region);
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
  const bool Covered = FCanvas && FLogicalSize.width() >= width() && FLogicalSize.height() >= height();
  setAttribute(Qt::WA_OpaquePaintEvent, Covered);
}

void TImage::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  UpdateOpaque();
}

void TImage::paintEvent(QPaintEvent* Event) {
  if (!FCanvas) return;
  CheckPixelRatio();
  const QImage& Bitmap = FCanvas->Bitmap();
  QPainter Painter(this);
  if (FPixelRatio == 1) {
    const QRegion Region = Event->region() & QRect(QPoint(0, 0), Bitmap.size());
    for (const QRect& Rect : Region) Painter.drawImage(Rect.topLeft(), Bitmap, Rect);
    return;
  }
  // Each canvas pixel onto one device pixel: the source in canvas pixels, the target the same
  // rectangle in logical pixels, which the painter scales back by the ratio.
  const qreal Ratio = FPixelRatio;
  for (const QRect& Rect : Event->region()) {
    const QRect Source =
        QRectF(Rect.x() * Ratio, Rect.y() * Ratio, Rect.width() * Ratio, Rect.height() * Ratio)
            .toAlignedRect() &
        Bitmap.rect();
    if (Source.isEmpty()) continue;
    Painter.drawImage(
        QRectF(Source.x() / Ratio, Source.y() / Ratio, Source.width() / Ratio, Source.height() / Ratio),
        Bitmap, Source);
  }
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
  const QPointF P = Position(this, Event) * PixelRatio();
  Guarded([&] { FOnMouseDown(Event->button(), Event->modifiers(), PixelOf(P.x()), PixelOf(P.y())); });
}

void TImage::mouseMoveEvent(QMouseEvent* Event) {
  if (!FOnMouseMove) return;
  const QPointF P = Position(this, Event) * PixelRatio();
  Guarded([&] { FOnMouseMove(Event->modifiers(), PixelOf(P.x()), PixelOf(P.y())); });
}

void TImage::mouseReleaseEvent(QMouseEvent* Event) {
  if (!FOnMouseUp) return;
  const QPointF P = Position(this, Event) * PixelRatio();
  Guarded([&] { FOnMouseUp(Event->button(), Event->modifiers(), PixelOf(P.x()), PixelOf(P.y())); });
}

}  // namespace Platform
