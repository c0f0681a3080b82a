// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// TFormMain's controls as the design lays them out at 96 dpi, panel by panel: the picture panel on
// the left with the zoom slider and the scroll bars, the settings panel on the right with its
// strips from the top (the three parameter boxes, the length, the speed) and the close strip at
// its bottom. They are made in the design's order, which is also the order in which the arrow keys
// move the focus among a panel's strips.
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>

#include "AlignLayout.h"
#include "Button.h"
#include "DesignFonts.h"
#include "Edit.h"
#include "Icon.h"
#include "MainFormU.h"
#include "Panel.h"
#include "ScrollBar.h"
#include "Timer.h"
#include "TrackBar.h"

// The window's icon lives in this static library, whose resources must be registered by hand.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace MainFormU {

using Platform::SetAlign;
using Platform::TAlign;

namespace {

template <class T>
T* Named(T* Control, const char* Name) {
  Control->setObjectName(QString::fromLatin1(Name));
  return Control;
}

Platform::TPanel* CaptionPanel(QWidget* Parent, const char* Name, const QString& Caption) {
  auto* Panel = Named(new Platform::TPanel(Parent), Name);
  Panel->resize(182, 41);
  Panel->SetCaption(Caption);
  Panel->SetCaptionAlign(Platform::TPanel::TCaptionAlign::Left);
  SetAlign(Panel, TAlign::Top);
  return Panel;
}

Platform::TEdit* EditBox(QWidget* Parent, const char* Name, const QString& Text, const QRect& Geometry) {
  auto* Edit = Named(new Platform::TEdit(Parent), Name);
  Edit->setGeometry(Geometry);
  Edit->setText(Text);
  return Edit;
}

constexpr QSize RestoredSize(856, 511);

}  // namespace

void TFormMain::CreateControls() {
  CreateWindowFrame();

  // The settings panel comes first: the order in which controls are made is their order in the focus
  // chain, which the arrow keys follow among siblings.
  PanelMain = Named(new Platform::TPanel(this), "PanelMain");
  PanelMain->resize(182, 511);
  PanelMain->setFont(Platform::DesignFont(QStringLiteral("ＭＳ ゴシック"), 16, true));
  SetAlign(PanelMain, TAlign::Right);

  PanelImage = Named(new Platform::TPanel(this), "PanelImage");
  PanelImage->resize(674, 511);
  SetAlign(PanelImage, TAlign::Client);

  CreatePictureControls();
  CreateParameterStrips();
  CreateSpeedPanel();
  CreateButtons();

  Timer = new Platform::TTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  Timer->SetInterval(1);
  Timer->SetEnabled(false);

  // The panels' strips are placed by their layouts at the restored size now, so that the button's
  // anchor measures its distance from the right edge as laid out.
  for (QWidget* Container : {static_cast<QWidget*>(this), static_cast<QWidget*>(PanelMain),
                             static_cast<QWidget*>(PanelImage), static_cast<QWidget*>(Panel1)})
    if (QLayout* Layout = Container->layout()) Layout->setGeometry(Container->contentsRect());
  ButtonClose->AnchorTopRight();

  QWidget::setTabOrder(TrackBarUnit, ScrollBarYoko);
  QWidget::setTabOrder(ScrollBarYoko, ScrollBarTate);
  QWidget::setTabOrder(ScrollBarTate, EditHankei);
  QWidget::setTabOrder(EditHankei, EditCP);
  QWidget::setTabOrder(EditCP, EditKai);
  QWidget::setTabOrder(EditKai, EditNagasa);
  QWidget::setTabOrder(EditNagasa, ButtonDraw);
  QWidget::setTabOrder(ButtonDraw, TrackBarHayasa);
  TrackBarUnit->setFocus(Qt::OtherFocusReason);
}

// The window itself: caption, icon, font, colour, and its restored size in the middle of the screen.
void TFormMain::CreateWindowFrame() {
  setWindowTitle(QStringLiteral("トロコイド"));
  InitIconResources();
  setWindowIcon(Platform::ScalableIcon(QStringLiteral(":/icons/trochoid.svg")));
  setFont(Platform::DesignFont(QStringLiteral("ＭＳ Ｐゴシック"), 12, false));
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  resize(RestoredSize);  // the client area; the frame comes from the window manager
  if (QScreen* Screen = QGuiApplication::primaryScreen()) {
    const QRect Available = Screen->availableGeometry();
    move(Available.center() - QPoint(RestoredSize.width() / 2, RestoredSize.height() / 2));
  }
}

// The picture panel's zoom slider on the left and its scroll bars at the bottom and on the right;
// the canvas fills what they leave once the window has its size (FormResize).
void TFormMain::CreatePictureControls() {
  TrackBarUnit = Named(new Platform::TTrackBar(PanelImage), "TrackBarUnit");
  TrackBarUnit->setGeometry(1, 1, 33, 492);
  TrackBarUnit->setOrientation(Qt::Vertical);
  TrackBarUnit->setInvertedAppearance(true);  // 1 at the top, 63 at the bottom
  TrackBarUnit->setInvertedControls(true);
  TrackBarUnit->setRange(1, 63);
  TrackBarUnit->setValue(20);
  TrackBarUnit->setPageStep(4);
  TrackBarUnit->setSingleStep(1);
  TrackBarUnit->setTickInterval(1);
  TrackBarUnit->setTickPosition(QSlider::TicksLeft);
  TrackBarUnit->setToolTip(QStringLiteral("爪を移動すると拡大・縮小します"));

  ScrollBarYoko = Named(new Platform::TScrollBar(Qt::Horizontal, PanelImage), "ScrollBarYoko");
  ScrollBarYoko->setGeometry(1, 493, 672, 17);
  ScrollBarYoko->setRange(-127, 127);
  ScrollBarYoko->setSingleStep(1);
  ScrollBarYoko->setPageStep(5);

  ScrollBarTate = Named(new Platform::TScrollBar(Qt::Vertical, PanelImage), "ScrollBarTate");
  ScrollBarTate->setGeometry(656, 1, 17, 492);
  ScrollBarTate->setRange(-127, 127);
  ScrollBarTate->setSingleStep(1);
  ScrollBarTate->setPageStep(1);

  // Bottom and top strips are taken before the left and right ones, whatever the order here.
  SetAlign(TrackBarUnit, TAlign::Left);
  SetAlign(ScrollBarYoko, TAlign::Bottom);
  SetAlign(ScrollBarTate, TAlign::Right);
}

// The settings panel's top strips: a caption and a box each, the length's read-only.
void TFormMain::CreateParameterStrips() {
  PanelHankei = CaptionPanel(PanelMain, "PanelHankei", QStringLiteral("　円の半径＝"));
  EditHankei = EditBox(PanelHankei, "EditHankei", QStringLiteral("1"), QRect(112, 8, 41, 24));
  PanelCP = CaptionPanel(PanelMain, "PanelCP", QStringLiteral("　中心～点＝"));
  EditCP = EditBox(PanelCP, "EditCP", QStringLiteral("2.5"), QRect(112, 8, 41, 24));
  PanelKai = CaptionPanel(PanelMain, "PanelKai", QStringLiteral("　回転数　＝"));
  EditKai = EditBox(PanelKai, "EditKai", QStringLiteral("3"), QRect(112, 8, 41, 24));
  PanelNagasa = CaptionPanel(PanelMain, "PanelNagasa", QStringLiteral("　長さ＝"));
  EditNagasa = EditBox(PanelNagasa, "EditNagasa", QString(), QRect(72, 8, 81, 24));
  EditNagasa->setReadOnly(true);
}

// The speed strip below them: a label over the speed slider.
void TFormMain::CreateSpeedPanel() {
  Panel1 = Named(new Platform::TPanel(PanelMain), "Panel1");
  Panel1->resize(182, 68);
  Panel1->SetCaption(QStringLiteral("Panel1"));
  SetAlign(Panel1, TAlign::Top);
  LabelHayasa = Named(new QLabel(QStringLiteral("　早い　　　　　遅い"), Panel1), "LabelHayasa");
  LabelHayasa->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  LabelHayasa->setAutoFillBackground(true);  // covers the panel's own caption
  TrackBarHayasa = Named(new Platform::TTrackBar(Panel1), "TrackBarHayasa");
  TrackBarHayasa->resize(180, 35);
  TrackBarHayasa->setOrientation(Qt::Horizontal);
  TrackBarHayasa->setRange(0, 10);
  TrackBarHayasa->setValue(0);
  TrackBarHayasa->setPageStep(2);
  TrackBarHayasa->setSingleStep(1);
  TrackBarHayasa->setTickInterval(1);
  TrackBarHayasa->setTickPosition(QSlider::TicksBelow);
  TrackBarHayasa->setAutoFillBackground(true);
  SetAlign(TrackBarHayasa, TAlign::Bottom);
  SetAlign(LabelHayasa, TAlign::Client);
}

// "描画" in the free space of the settings panel, and "終了" in the close strip at its bottom.
void TFormMain::CreateButtons() {
  ButtonDraw = Named(new Platform::TButton(PanelMain), "ButtonDraw");
  ButtonDraw->setGeometry(40, 264, 89, 33);
  ButtonDraw->setText(QStringLiteral("描画"));
  ButtonDraw->setDefault(true);

  PanelClose = Named(new Platform::TPanel(PanelMain), "PanelClose");
  PanelClose->resize(182, 50);
  PanelClose->SetBevel(false);
  PanelClose->setFont(Platform::DesignFont(QStringLiteral("ＭＳ ゴシック"), 13, true));
  SetAlign(PanelClose, TAlign::Bottom);
  ButtonClose = Named(new Platform::TButton(PanelClose), "ButtonClose");
  ButtonClose->setGeometry(36, 9, 96, 30);
  ButtonClose->setText(QStringLiteral("終了"));
  ButtonClose->setFont(Platform::DesignFont(QStringLiteral("ＭＳ ゴシック"), 16, true));
  ButtonClose->SetTabStop(false);
}

}  // namespace MainFormU
