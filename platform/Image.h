// TImage: the image control. A widget that holds a TCanvas whose bitmap comes into being the first
// time the canvas is used, at the control's size at that moment, and is never resized; it is
// painted at the control's top-left corner, unstretched, and the parent's background shows where
// the control is larger than the bitmap.
#pragma once

#include <QWidget>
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

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  void resizeEvent(QResizeEvent* Event) override;
  void ScheduleRepaint();
  void UpdateOpaque();

  std::unique_ptr<TCanvas> FCanvas;
  bool FRepaintPending = false;
};

}  // namespace Platform
