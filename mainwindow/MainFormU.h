// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The main window's module: the model of the rolling circle (its variables and curve functions)
// and the main window, TFormMain, whose sources are split by concern: Controls.cpp (the controls
// and their layout), MainFormU.cpp (wiring, start-up), Scene.cpp (the two pictures), Navigation.cpp,
// Animation.cpp and Accessibility.cpp.
#pragma once

#include <QWidget>
#include <cstdint>

#include "ErrorReport.h"

class QLabel;
namespace Platform {
class TFirstShowing;
class TKeyPreview;
}  // namespace Platform

namespace MyImageU {
class TMyImage;
}
namespace Platform {
class TButton;
class TEdit;
class TPanel;
class TScrollBar;
class TTimer;
class TTrackBar;
}  // namespace Platform

namespace MainFormU {

// The model, in world units and radians; all start at 0.
extern double Radius;      // R, the rolling circle's radius
extern double PointDist;   // d, from the circle's centre to the tracing point
extern double TotalAngle;  // the rolling angle at which a run stops: rotations × 2π
extern double Angle;       // the current rolling angle
extern double ArcLength;   // length of the path from 0 to TotalAngle, as last computed

// TracingPoint and RimPoint have the shape of a plotted curve (MyImageU::TCurveFunc).

// The tracing point after rolling by T: (R·T − d·sin T, R − d·cos T).
void TracingPoint(double T, double& X, double& Y);
// The rim point that touched the origin at T = 0: ((T − sin T)·R, (1 − cos T)·R).
void RimPoint(double T, double& X, double& Y);
// The speed of the tracing point, |d/dT TracingPoint|: sqrt(R·R − cos T·(2·R·d) + d·d).
double TrochoidSpeed(double T);

// The main window.
class TFormMain : public QWidget {
  Q_OBJECT
 public:
  TFormMain();
  ~TFormMain() override;

  // The controls, under their names (also their objectName).
  Platform::TPanel* PanelImage;
  Platform::TTrackBar* TrackBarUnit;
  Platform::TScrollBar* ScrollBarYoko;
  Platform::TScrollBar* ScrollBarTate;
  Platform::TPanel* PanelMain;
  Platform::TPanel* PanelHankei;
  Platform::TEdit* EditHankei;
  Platform::TPanel* PanelCP;
  Platform::TEdit* EditCP;
  Platform::TPanel* PanelKai;
  Platform::TEdit* EditKai;
  Platform::TPanel* PanelNagasa;
  Platform::TEdit* EditNagasa;
  Platform::TPanel* Panel1;
  QLabel* LabelHayasa;
  Platform::TTrackBar* TrackBarHayasa;
  Platform::TButton* ButtonDraw;
  Platform::TPanel* PanelClose;
  Platform::TButton* ButtonClose;
  Platform::TTimer* Timer;

  // Tells when the desktop has given the window its size at start, which the canvas takes.
  Platform::TFirstShowing* FFirstShowing = nullptr;
  // The plot canvas, owned by PanelImage; null until the window is first shown and laid out.
  MyImageU::TMyImage* FImage = nullptr;
  // The visible world rectangle: x of the left and right edges, y of the bottom and top edges.
  double FXMin = 0, FXMax = 0, FYMin = 0, FYMax = 0;
  // The home pixel: where the world origin sits at start, W div 8 and (H div 8)·5 of the canvas's
  // size in logical pixels, in canvas pixels.
  std::int32_t FHomeX = 0, FHomeY = 0;
  // The world point shown at the home pixel.
  double FHomeWX = 0, FHomeWY = 0;
  // A Ctrl-drag on the canvas, and the canvas pixel where it last moved the view.
  bool FDragging = false;
  std::int32_t FLastX = 0, FLastY = 0;
  // An error report cancels the mouse capture: a drag in progress ends with it.
  Platform::TBeforeReport FEndDrag{[this] { FDragging = false; }};

  // Event handlers, callable directly (tests do). Each runs inside the error guard when an event
  // calls it.
  void FormCreate();
  void FormResize();
  // Entering and leaving any of the three parameter boxes (EditHankei, EditCP, EditKai), not only
  // the radius's: Sender is the box entered.
  void EditHankeiEnter(Platform::TEdit* Sender);
  void EditHankeiExit();
  void ButtonCloseClick();
  void TrackBarUnitChange();
  void TrackBarHayasaChange();
  // A change of either scroll bar, ScrollBarYoko's as well as ScrollBarTate's: the picture is placed
  // from both positions.
  void ScrollBarTateChange();
  void ImageMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, std::int32_t X, std::int32_t Y);
  void ImageMouseMove(Qt::KeyboardModifiers Shift, std::int32_t X, std::int32_t Y);
  void ImageMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, std::int32_t X, std::int32_t Y);
  // The canvas's pixel ratio changed from OldRatio (the window went to a screen of another scale).
  void ImagePixelRatioChange(double OldRatio);
  void FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
  void ButtonDrawClick();
  void TimerTimer();

  // Places the world point (WX, WY) at the home pixel at the current scale.
  void MoveView(double WX, double WY);

  // The scene.
  void UpdateView();
  void DrawStatic();
  void DrawFrame();

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  // Controls.cpp, panel by panel.
  void CreateControls();
  void CreateWindowFrame();
  void CreatePictureControls();
  void CreateParameterStrips();
  void CreateSpeedPanel();
  void CreateButtons();
  void WireEvents();
  static void InstallAccessibleInterfaces();
  void DescribeControls();
  void DescribeImage();
  // Tells a screen reader the length just shown, wherever its focus is.
  void AnnounceLength();
  void ResizeView();
  void SetHomePixel();

  Platform::TKeyPreview* FKeyPreview = nullptr;
};

}  // namespace MainFormU
