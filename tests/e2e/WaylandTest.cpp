// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The real program as a native Wayland client of weston's desktop shell: it opens maximised below
// the shell's panel, with its title and icon in the title bar that the toolkit draws for it, and
// its canvas over the free area of the picture panel with the first frame on it. Weston's headless
// desktop has no input devices, so nothing here types or clicks.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <cstdlib>
#include <optional>

#include "ProgramOnX.h"
#include "WestonSession.h"

using namespace E2e;

namespace {

// Weston leaves the window's frame to the toolkit: a thin border and a title bar, whose sizes are
// the toolkit's own. Around a maximised window the border is at most this wide, and the title bar
// at most this high.
constexpr int BorderSlack = 8;
constexpr int TitleBarMaxHeight = 48;

// The text of the program's last request of this name to its toplevel window, as the Wayland
// client library logs it: -> xdg_toplevel@14.set_title("..."), or xdg_toplevel#14 from libwayland
// 1.23 (Debian 13) on.
QString ToplevelRequest(const QString& Log, const QString& Request) {
  const QRegularExpression Pattern(QStringLiteral("-> xdg_toplevel[@#]\\d+\\.%1\\(\"(.*)\"\\)").arg(Request));
  QString Text;
  for (QRegularExpressionMatchIterator It = Pattern.globalMatch(Log); It.hasNext();)
    Text = It.next().captured(1);
  return Text;
}

// Pixels of Area for which Match holds.
template <class TMatch>
int CountPixels(const QImage& Shot, const QRect& Area, TMatch&& Match) {
  int Count = 0;
  for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
    for (int X = Area.left(); X <= Area.right(); ++X) Count += Match(ColourAt(Shot, X, Y)) ? 1 : 0;
  return Count;
}

class ProgramOnWeston : public ProgramOnX {
 protected:
  // Starts the program with the Wayland library logging its requests to its output.
  void StartLoggedProgram() {
    QString Error;
    {
      TScopedEnvironment Environment;
      Environment.Set("WAYLAND_DEBUG", "client");
      Error = Program.Start(QStringLiteral(TROCHOID_BINARY), {});
    }
    ASSERT_TRUE(Error.isEmpty()) << Error.toStdString();
  }

  // Waits until the first frame is on the screen and stays put. The window's inside is found from
  // the screen's edges inwards along the canvas's middle row and a column at a quarter of its width
  // (clear of the title and the icon): past the window's border, which has one colour all round,
  // to the bevels of the program's panels.
  void WaitForSettledWindow() {
    const int Panel = Desktop().PanelHeight();
    ASSERT_NO_FATAL_FAILURE(
        WaitForSettledScreen(Panel, [](QString* Why) { return Desktop().Screenshot(Why); }));

    const QRect Canvas = CanvasFromMarks(Shot, Marks);
    const int Row = Canvas.center().y(), Column = Canvas.left() + Canvas.width() / 4;
    const int Right = Shot.width() - 1, Bottom = Shot.height() - 1;
    Client = MaximisedWindowInside(Shot, Canvas, Panel);
    ASSERT_NO_FATAL_FAILURE(ReadLayout());
    Border = ColourAt(Shot, 0, Row);
    struct TEdge {
      const char* Name;
      QPoint Point;
    };
    for (const TEdge& Edge : {TEdge{"left", {0, Row}}, TEdge{"right", {Right, Row}},
                              TEdge{"top", {Column, Panel}}, TEdge{"bottom", {Column, Bottom}}})
      EXPECT_EQ(Hex(ColourAt(Shot, Edge.Point.x(), Edge.Point.y())).toStdString(), Hex(Border).toStdString())
          << "the window's border at the " << Edge.Name << " edge of the desktop " << Describe(Edge.Point);
  }

  QRgb Border = 0;
};

}  // namespace

TEST_F(ProgramOnWeston, OpensMaximisedWithItsTitleAndIconAndDrawsTheFirstFrame) {
  ASSERT_NO_FATAL_FAILURE(StartLoggedProgram());
  ASSERT_NO_FATAL_FAILURE(WaitForSettledWindow());
  const int Panel = Desktop().PanelHeight();
  SCOPED_TRACE("the window's inside " + Describe(Client) + ", the panel " + std::to_string(Panel) +
               " px high, the border " + Hex(Border).toStdString());

  // Maximised: no desktop shows, and the window's frame lies along the screen's edges below the panel.
  ASSERT_NE(Border, DesktopBackground) << "the window does not reach the edges of the desktop";
  EXPECT_EQ(CountPixels(Shot, Shot.rect(), [](QRgb Colour) { return Colour == DesktopBackground; }), 0)
      << "the desktop shows beside the window";
  EXPECT_LE(Client.left(), BorderSlack);
  EXPECT_GE(Client.right(), Shot.width() - 1 - BorderSlack);
  EXPECT_GE(Client.bottom(), Shot.height() - 1 - BorderSlack);
  const int TitleBar = Client.top() - Panel;
  EXPECT_GT(TitleBar, 0);
  EXPECT_LE(TitleBar, TitleBarMaxHeight);

  CheckFirstFrame();

  // The title bar: the icon (its red curve and blue circle) at its left end, and a title in its middle.
  const QRect IconEnd(0, Panel, Client.left() + TitleBar, TitleBar);
  EXPECT_GE(CountPixels(Shot, IconEnd,
                        [](QRgb C) { return qRed(C) >= 0xC0 && qGreen(C) < 0x60 && qBlue(C) < 0x60; }),
            5)
      << "no red of the icon in the title bar " << Describe(IconEnd);
  EXPECT_GE(CountPixels(Shot, IconEnd,
                        [](QRgb C) { return qBlue(C) >= 0xC0 && qRed(C) < 0x80 && qGreen(C) < 0x80; }),
            3)
      << "no blue of the icon in the title bar " << Describe(IconEnd);
  const QRect Middle(Shot.width() / 3, Panel, Shot.width() / 3, TitleBar);
  const int BorderGray = qGray(Border);
  EXPECT_GE(
      CountPixels(Shot, Middle, [BorderGray](QRgb C) { return std::abs(qGray(C) - BorderGray) >= 0x20; }), 10)
      << "no title in the middle of the title bar " << Describe(Middle);

  // What the program told the shell: the title, and the desktop entry (which names the icon) by its
  // application id. The requests show that it runs as a Wayland client, not through an X server.
  const QString Log = Program.Output();
  EXPECT_EQ(ToplevelRequest(Log, QStringLiteral("set_title")).toStdString(), Title.toStdString());
  const QFileInfo Entry(QStringLiteral(TROCHOID_DESKTOP_ENTRY));
  EXPECT_EQ(ToplevelRequest(Log, QStringLiteral("set_app_id")).toStdString(),
            Entry.completeBaseName().toStdString());

  EXPECT_TRUE(Program.Running()) << "the program ended with code " << Program.ExitCode();
}
