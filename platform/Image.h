// TImage: the image control. A widget that holds a TCanvas whose bitmap comes into being the first
// time the canvas is used, at the control's size at that moment, and is never resized; it is
// painted at the control's top-left corner, unstretched, and the parent's background shows where
// the control is larger than the bitmap.
#pragma once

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

  // Mouse events in the control's pixels, with the keys held (Shift, Ctrl, Alt). While a button
  // is down, moves and the release come here wherever the pointer is. They run inside the error
  // guard.
  using TMouseButtonEvent =
      std::function<void(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, std::int32_t X, std::int32_t Y)>;
  using TMouseMoveEvent = std::function<void(Qt::KeyboardModifiers Shift, std::int32_t X, std::int32_t Y)>;
  void SetOnMouseDown(TMouseButtonEvent Handler) { FOnMouseDown = std::move(Handler); }
  void SetOnMouseMove(TMouseMoveEvent Handler) { FOnMouseMove = std::move(Handler); }
  void SetOnMouseUp(TMouseButtonEvent Handler) { FOnMouseUp = std::move(Handler); }

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  void resizeEvent(QResizeEvent* Event) override;
  void ScheduleRepaint();
  void UpdateOpaque();

  std::unique_ptr<TCanvas> FCanvas;
  bool FRepaintPending = false;
  TMouseButtonEvent FOnMouseDown;
  TMouseMoveEvent FOnMouseMove;
  TMouseButtonEvent FOnMouseUp;
};

}  // namespace Platform
