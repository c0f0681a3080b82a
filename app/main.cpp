// Program entry: a plain window whose canvas shows the trochoid of R = 1, d = 2.5 traced from 0 to
// 6π, until the main window takes its place.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <numbers>

#include "MainFormU.h"
#include "MyImageU.h"

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QWidget Window;
  Window.setWindowTitle(QStringLiteral("トロコイド"));
  Window.resize(856, 511);
  Window.show();
  // Once the window is shown and laid out, so that the bitmap takes its whole area.
  QTimer::singleShot(0, &Window, [&Window] {
    try {
      auto* Image = new MyImageU::TMyImage(&Window);
      Image->show();
      Image->Clear();
      Image->SetOrigin(Image->width() / 8, Image->height() / 8 * 5);
      Image->SetScale(30);
      MainFormU::Radius = 1;
      MainFormU::PointDist = 2.5;
      Image->SetPenColor(Platform::Colors::Silver);
      double XMin, YMax, XMax, YMin;
      Image->ScreenToWorld(0, 0, XMin, YMax);
      Image->ScreenToWorld(Image->width(), Image->height(), XMax, YMin);
      Image->Axes(XMin, XMax, YMin, YMax, 1.0471975511965979, 1);
      Image->SetPenColor(Platform::Colors::Red);
      Image->SetPenWidth(2);
      Image->PlotParametric(MainFormU::TracingPoint, 2000, 0, 6 * std::numbers::pi);
    } catch (const std::exception& E) {
      QMessageBox::critical(&Window, QApplication::applicationName(), QString::fromUtf8(E.what()));
    }
  });
  return App.exec();
}
