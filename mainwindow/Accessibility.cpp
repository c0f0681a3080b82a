// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Names and descriptions for screen readers, in the language of the window, and the roles they hear.
#include <QAccessibleWidget>
#include <QLabel>

#include "Announcement.h"
#include "Button.h"
#include "Edit.h"
#include "MainFormU.h"
#include "MyImageU.h"
#include "Panel.h"
#include "ScrollBar.h"
#include "TrackBar.h"

namespace MainFormU {

namespace {
void Describe(QWidget* Control, const QString& Name, const QString& Description = QString()) {
  Control->setAccessibleName(Name);
  if (!Description.isEmpty()) Control->setAccessibleDescription(Description);
}

// The window is the one frame: as a plain widget it would be a filler, which a reader does not take
// for a window, so its command that reads the window's title found none. (The platform's controls
// tell a reader their own roles.)
QAccessibleInterface* WindowInterface(const QString& ClassName, QObject* Object) {
  if (ClassName == QLatin1String(TFormMain::staticMetaObject.className()))
    return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Window);
  return nullptr;
}
}  // namespace

void TFormMain::InstallAccessibleInterfaces() {
  // Before the first control is made: the toolkit keeps the first interface it makes for a widget,
  // and where a reader is already listening (Qt 6.8) even the window's title makes one.
  QAccessible::installFactory(WindowInterface);
}

void TFormMain::DescribeControls() {
  Describe(this, QStringLiteral("トロコイド"),
           QStringLiteral("円が x 軸の上を転がり、円に固定された点がトロコイドを描きます"));
  Describe(PanelImage, QStringLiteral("図"));
  Describe(TrackBarUnit, QStringLiteral("拡大率"), TrackBarUnit->toolTip());
  Describe(ScrollBarYoko, QStringLiteral("横スクロール"), QStringLiteral("図を左右に動かします"));
  Describe(ScrollBarTate, QStringLiteral("縦スクロール"), QStringLiteral("図を上下に動かします"));
  Describe(PanelMain, QStringLiteral("設定"));
  Describe(PanelHankei, QStringLiteral("円の半径"));
  // A description that nearly repeats the name is dropped by screen readers as redundant (Orca 48
  // does at about 70% likeness): each says what the name does not.
  Describe(EditHankei, QStringLiteral("円の半径"), QStringLiteral("x 軸の上を転がる円の半径"));
  Describe(PanelCP, QStringLiteral("中心から点まで"));
  Describe(EditCP, QStringLiteral("中心から点までの距離"), QStringLiteral("曲線を描く点と円の中心との距離"));
  Describe(PanelKai, QStringLiteral("回転数"));
  Describe(EditKai, QStringLiteral("回転数"), QStringLiteral("円が転がる回転の数"));
  Describe(PanelNagasa, QStringLiteral("長さ"));
  Describe(EditNagasa, QStringLiteral("長さ"),
           QStringLiteral("描いた曲線の長さ（小数点以下 4 桁）。計算前は ?"));
  Describe(Panel1, QStringLiteral("速さ"));
  Describe(LabelHayasa, QStringLiteral("早い、遅い"));
  Describe(TrackBarHayasa, QStringLiteral("速さ"), QStringLiteral("左ほど早く、右ほど遅く描きます"));
  Describe(ButtonDraw, QStringLiteral("描画"), QStringLiteral("円を転がして曲線を描き、長さを求めます"));
  Describe(PanelClose, QStringLiteral("終了"));
  Describe(ButtonClose, QStringLiteral("終了"), QStringLiteral("プログラムを終了します"));
}

void TFormMain::DescribeImage() {
  Describe(
      FImage, QStringLiteral("トロコイドの図"),
      QStringLiteral("青い円が x 軸の上を転がり、赤い線が円に固定された点の軌跡（トロコイド）を示します"));
}

// The result appears in a box the focus is not on, and leaving a parameter box to go and read it
// would replace it with "?".
void TFormMain::AnnounceLength() {
  Platform::Announce(EditNagasa, EditNagasa->accessibleName() + QLatin1Char(' ') + EditNagasa->text());
}

}  // namespace MainFormU
