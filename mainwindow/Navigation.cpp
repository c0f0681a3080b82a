// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Moving and scaling the view: the zoom slider, the scroll bars, Ctrl-drag on the canvas, the
// arrow keys and resizing the window. Every change ends in UpdateView.
#include "CheckedFloat.h"
#include "CheckedInt.h"
#include "MainFormU.h"
#include "MyImageU.h"
#include "ScrollBar.h"
#include "TrackBar.h"

namespace MainFormU {

using Platform::MulChecked;
using Platform::Round;
using Platform::SubChecked;
using Platform::TReal;

namespace {
constexpr std::int32_t PixelsPerScrollUnit = 5;
constexpr double ArrowStep = 2;        // world units per arrow key
constexpr double ShiftArrowStep = 20;  // with Shift held
}  // namespace

void TFormMain::MoveView(double WX, double WY) {
  const TReal S = FImage->Scale();
  // Both pixels are computed before the origin changes, so a failing one leaves it as it was.
  const std::int32_t X = Round((TReal(FHomeX) - S * WX).Value());
  const std::int32_t Y = Round((TReal(FHomeY) + S * WY).Value());
  FImage->SetOrigin(X, Y);
  UpdateView();
}

// The origin pixel stays, so everything scales about the world origin. The position counts
// logical pixels per world unit, so that the picture has the same size on every screen.
void TFormMain::TrackBarUnitChange() {
  if (FImage == nullptr) return;  // before the first showing there is nothing to scale
  FImage->SetScale(FImage->ToPixels(TrackBarUnit->Position()));
  UpdateView();
}

// Absolute from the home pixel: earlier panning by drag or keys is discarded. A scroll unit is
// five logical pixels.
void TFormMain::ScrollBarTateChange() {
  if (FImage == nullptr) return;
  const std::int32_t X =
      SubChecked(FHomeX, FImage->ToPixels(MulChecked(PixelsPerScrollUnit, ScrollBarYoko->Position())));
  const std::int32_t Y =
      SubChecked(FHomeY, FImage->ToPixels(MulChecked(PixelsPerScrollUnit, ScrollBarTate->Position())));
  FImage->SetOrigin(X, Y);
  UpdateView();
}

void TFormMain::ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers Shift, std::int32_t X, std::int32_t Y) {
  if (!(Shift & Qt::ControlModifier)) return;
  FDragging = true;
  FLastX = X;
  FLastY = Y;
}

// The drawing follows the pointer pixel for pixel; the last position is taken only once the view
// has moved, so a failing step leaves it at the last good one.
void TFormMain::ImageMouseMove(Qt::KeyboardModifiers, std::int32_t X, std::int32_t Y) {
  if (!FDragging) return;
  const TReal S = FImage->Scale();
  const TReal DX = SubChecked(X, FLastX);
  const TReal DY = SubChecked(Y, FLastY);
  MoveView((TReal(FHomeWX) - DX / S).Value(), (TReal(FHomeWY) + DY / S).Value());
  FLastX = X;
  FLastY = Y;
}

// A release of any button ends the drag, wherever it happens.
void TFormMain::ImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, std::int32_t, std::int32_t) {
  FDragging = false;
}

void TFormMain::FormKeyDown(int Key, Qt::KeyboardModifiers Shift) {
  if (FImage == nullptr) return;
  const double K = (Shift & Qt::ShiftModifier) ? ShiftArrowStep : ArrowStep;
  switch (Key) {
    case Qt::Key_Left:
      MoveView((TReal(FHomeWX) - K).Value(), FHomeWY);
      break;
    case Qt::Key_Right:
      MoveView((TReal(FHomeWX) + K).Value(), FHomeWY);
      break;
    case Qt::Key_Up:
      MoveView(FHomeWX, (TReal(FHomeWY) + K).Value());
      break;
    case Qt::Key_Down:
      MoveView(FHomeWX, (TReal(FHomeWY) - K).Value());
      break;
    default:
      break;
  }
}

// The home pixel of the canvas's logical size, in canvas pixels.
void TFormMain::SetHomePixel() {
  FHomeX = FImage->ToPixels(FImage->width() / 8);
  FHomeY = FImage->ToPixels(MulChecked(FImage->height() / 8, 5));
}

// Later resizes: the world point at the old home pixel moves to the new one.
void TFormMain::ResizeView() {
  std::int32_t PX, PY;
  FImage->WorldToScreen(FHomeWX, FHomeWY, PX, PY);
  SetHomePixel();
  FImage->MoveOrigin(SubChecked(FHomeX, PX), SubChecked(FHomeY, PY));
  UpdateView();
}

// The canvas now counts the pixels of a screen of another scale: the world point at the home pixel
// stays there, at the zoom's scale for the new pixels, and a drag in progress goes on from the
// same place.
void TFormMain::ImagePixelRatioChange(double OldRatio) {
  const double Change = FImage->PixelRatio() / OldRatio;
  FLastX = Round((TReal(FLastX) * Change).Value());
  FLastY = Round((TReal(FLastY) * Change).Value());
  SetHomePixel();
  FImage->SetScale(FImage->ToPixels(TrackBarUnit->Position()));
  MoveView(FHomeWX, FHomeWY);
}

}  // namespace MainFormU
