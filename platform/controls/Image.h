// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// TImage: the image control. A widget that holds a TCanvas whose bitmap comes into being the first
// time the canvas is used, at the control's size at that moment, and is never resized; it is
// painted at the control's top-left corner, unstretched, and the parent's background shows where
// the control is larger than the bitmap.
//
// The bitmap is in the screen's own pixels: the control's size times the window's device pixel
// ratio (rounded as Qt rounds the window's backing store), painted one to one. Canvas pixels are
// those device pixels; the mouse is reported in them too. When the ratio changes (the window moved
// to a screen of another scale), the bitmap is made anew, white, for the same size in logical
// pixels at the new ratio, and the owner is told so that it can draw the picture again.
//
// What changes on the canvas reaches the screen at most once per refresh of the screen: a change
// after a quiet spell is painted as soon as control returns to the event loop, later ones are
// gathered until the interval is over. Whenever anything else in the window is painted, the
// canvas's latest changes are painted with it, so the window never shows a canvas older than the
// rest of it.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Raster.h"

namespace Platform {

class TImage : public QWidget {
  Q_OBJECT
 public:
  // The control starts at 105×105 pixels until a layout gives it another size.
  explicit TImage(QWidget* Owner);
  ~TImage() override;

  TCanvas& Canvas();
  bool HasBitmap() const { return FCanvas != nullptr; }

  // Canvas pixels per logical pixel: the ratio the bitmap was made at, or before that the window's.
  qreal PixelRatio() const;
  // The control's size in canvas pixels.
  QSize PixelSize() const;
  // A length or position in logical pixels as canvas pixels, rounded to nearest with ties to even;
  // a range error when it does not fit 32 bits.
  std::int32_t ToPixels(std::int32_t Logical) const;
  // A pen Width logical pixels wide as canvas pixels: at least one, halves rounded up, so that a
  // line looks as heavy on every screen.
  std::int32_t PenPixels(std::int32_t Width) const;

  // Runs, inside the error guard, after the bitmap was made anew for a new pixel ratio.
  void SetOnPixelRatioChange(std::function<void()> Handler) { FOnPixelRatioChange = std::move(Handler); }

  // The least time between two repaints of canvas changes, in milliseconds; 0 (the default)
  // takes one refresh of the control's screen.
  void SetRepaintInterval(int Ms) { FRepaintInterval = Ms; }
  int RepaintInterval() const;
  // Whether canvas changes wait to be painted.
  bool RepaintPending() const { return FRepaintPending; }

  // Mouse events in canvas pixels (the pixel the pointer falls in), with the keys held (Shift, Ctrl, Alt).
  // While a button is down, moves and the release come here wherever the pointer is. They run inside the
  // error guard.
  using TMouseButtonEvent = std::function<void(Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                                               std::int32_t X, std::int32_t Y)>;
  using TMouseMoveEvent = std::function<void(Qt::KeyboardModifiers Shift, std::int32_t X, std::int32_t Y)>;
  void SetOnMouseDown(TMouseButtonEvent Handler) { FOnMouseDown = std::move(Handler); }
  void SetOnMouseMove(TMouseMoveEvent Handler) { FOnMouseMove = std::move(Handler); }
  void SetOnMouseUp(TMouseButtonEvent Handler) { FOnMouseUp = std::move(Handler); }

 protected:
  void paintEvent(QPaintEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  void resizeEvent(QResizeEvent* Event) override;
  bool event(QEvent* Event) override;
  void CheckPixelRatio();
  void ScheduleRepaint();
  void RepaintChanges();
  void UpdateOpaque();

  std::unique_ptr<TCanvas> FCanvas;
  qreal FPixelRatio = 1;  // of the bitmap
  QSize FLogicalSize;     // the bitmap's size in logical pixels, kept across ratio changes
  bool FRatioCheckPosted = false;
  std::function<void()> FOnPixelRatioChange;
  bool FRepaintPending = false;
  int FRepaintInterval = 0;
  QTimer FRepaintTimer;
  QElapsedTimer FSinceRepaint;       // since changes were last handed to Qt
  QPointer<QWidget> FWatchedWindow;  // whose repaints carry the canvas's changes along
  TMouseButtonEvent FOnMouseDown;
  TMouseMoveEvent FOnMouseMove;
  TMouseButtonEvent FOnMouseUp;
};

}  // namespace Platform
