// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// TFormMain: the wiring of its controls' events, start-up and close (the controls themselves are
// made in Controls.cpp).
#include "MainFormU.h"

#include <QApplication>
#include <QResizeEvent>
#include <QScreen>
#include <utility>

#include "AlignLayout.h"
#include "Button.h"
#include "CheckedInt.h"
#include "Edit.h"
#include "ErrorReport.h"
#include "FirstShowing.h"
#include "KeyPreview.h"
#include "MyImageU.h"
#include "Panel.h"
#include "PressGuard.h"
#include "ScrollBar.h"
#include "StartupLog.h"
#include "Timer.h"
#include "TrackBar.h"

namespace MainFormU {

TFormMain::TFormMain() {
  InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("FormMain"));
  CreateControls();
  DescribeControls();
  WireEvents();
  FormCreate();
}

TFormMain::~TFormMain() = default;

// The controls run these inside the error guard when the user causes them; set by the program,
// they run inside the program's own handler and share its errors.
void TFormMain::WireEvents() {
  TrackBarUnit->SetOnChange([this] { TrackBarUnitChange(); });
  TrackBarHayasa->SetOnChange([this] { TrackBarHayasaChange(); });
  for (Platform::TEdit* Box : {EditHankei, EditCP, EditKai}) {
    Box->SetOnEnter([this, Box] { EditHankeiEnter(Box); });
    Box->SetOnExit([this] { EditHankeiExit(); });
  }
  ButtonClose->SetOnClick([this] { ButtonCloseClick(); });
  ButtonDraw->SetOnClick([this] { ButtonDrawClick(); });
  ScrollBarYoko->SetOnChange([this] { ScrollBarTateChange(); });
  ScrollBarTate->SetOnChange([this] { ScrollBarTateChange(); });
  Timer->SetOnTimer([this] { TimerTimer(); });
  FKeyPreview = new Platform::TKeyPreview(
      this, ButtonDraw, [this](int Key, Qt::KeyboardModifiers Shift) { FormKeyDown(Key, Shift); });
  new Platform::TPressGuard(this);
  // The first showing is over once the desktop has given the window its size and stopped
  // changing it: the canvas is made at that size.
  FFirstShowing = new Platform::TFirstShowing(this, [this] {
    Platform::Guarded([this] {
      if (FImage == nullptr) FormResize();
    });
  });
}

void TFormMain::FormCreate() { setWindowState(windowState() | Qt::WindowMaximized); }

// Until the first showing is over, a resize is the desktop still placing the window.
void TFormMain::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  if (FImage != nullptr) Platform::Guarded([this] { FormResize(); });
}

void TFormMain::FormResize() {
  if (FImage == nullptr) {
    // The zoom's start position, set while there is no canvas: its change event draws nothing.
    TrackBarUnit->SetPosition(30);
    // The canvas takes the free area as laid out for the window's size at this moment, which Qt
    // may not have passed on to the panels yet.
    Platform::ArrangeNow(this);
    FImage = new MyImageU::TMyImage(PanelImage);
    FImage->setObjectName(QStringLiteral("Image"));
    DescribeImage();
    FImage->Clear();
    FImage->SetOnMouseDown([this](Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
      ImageMouseDown(Button, Shift, X, Y);
    });
    FImage->SetOnMouseMove(
        [this](Qt::KeyboardModifiers Shift, int X, int Y) { ImageMouseMove(Shift, X, Y); });
    FImage->SetOnMouseUp([this](Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
      ImageMouseUp(Button, Shift, X, Y);
    });
    FImage->SetOnPixelRatioChange([this, Ratio = FImage->PixelRatio()]() mutable {
      const double Old = std::exchange(Ratio, FImage->PixelRatio());
      ImagePixelRatioChange(Old);
    });
    SetHomePixel();
    FImage->SetOrigin(FHomeX, FHomeY);
    const QSize Pixels = FImage->PixelSize();
    qCDebug(StartupLog, "%s",
            qUtf8Printable(Platform::StartupLineText(Platform::CanvasLine, FImage->width(), FImage->height(),
                                                     Pixels.width(), Pixels.height())));
    // Where the controls are, for the tests and scripts that drive the program from outside.
    Platform::LogControls(*this);
    // The first picture, at the zoom's start position: the zoom's handler, called here.
    TrackBarUnitChange();
    TrackBarHayasa->SetPosition(5);
    return;
  }
  ResizeView();
}

void TFormMain::EditHankeiEnter(Platform::TEdit* Sender) { Sender->Clear(); }

void TFormMain::EditHankeiExit() { DrawStatic(); }

void TFormMain::ButtonCloseClick() { close(); }

}  // namespace MainFormU
