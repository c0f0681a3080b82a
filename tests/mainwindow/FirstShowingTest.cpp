// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// When the canvas is made: once the desktop has put the window on the screen and stopped changing
// its size, at whatever size that is (maximised, tiled, or the work area that the window gives
// itself where nothing will maximise it), and at the latest a few seconds after the first showing.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

#include "FirstShowing.h"
#include "FormFixture.h"
#include "Panel.h"
#include "ScrollBar.h"
#include "WindowManager.h"

namespace {

using namespace std::chrono_literals;

// A deadline that no loaded machine reaches in the tests that wait for the desktop.
constexpr Platform::TFirstShowing::TTimes Times{.Quiet = 300ms, .Deadline = 60s};
constexpr int LongerThanQuiet = 1000;

class FirstShowingTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    FOldTimes = Platform::TFirstShowing::SetTimes(Times);
  }
  void TearDown() override {
    Platform::SetWindowManagerProbe(nullptr);
    Platform::TFirstShowing::SetTimes(FOldTimes);
    FormFixture::TearDown();
  }

  // Shows the window as a desktop first sees it: asked to be maximised, and not yet on the screen.
  // (Off screen, Qt would otherwise put it there maximised on the spot.)
  void ShowBeforeTheDesktopActs(bool WindowManagerRuns) {
    Platform::SetWindowManagerProbe([WindowManagerRuns] { return WindowManagerRuns; });
    Form = std::make_unique<TFormMain>();
    Restored = Form->size();
    Form->setAttribute(Qt::WA_DontShowOnScreen);
    Form->show();
    ASSERT_TRUE(Form->isMaximized()) << "the window asks to be maximised";
    ASSERT_NE(Form->FFirstShowing, nullptr);
  }
  // The desktop puts the window on the screen, at the size it has by then.
  void PutOnScreen() { Form->FFirstShowing->Exposed(); }

  bool CanvasMade(int Ms) {
    return QTest::qWaitFor([this] { return Form->FImage != nullptr; }, Ms);
  }
  // The free area of the picture panel in a window of this inside size: the right panel, the
  // picture panel's bevel, the zoom slider and the scroll bars taken off.
  QSize FreeArea(QSize Client) const {
    const QSize Bevel = Form->PanelImage->size() - Form->PanelImage->contentsRect().size();
    return {Client.width() - Form->PanelMain->width() - Bevel.width() - Form->TrackBarUnit->width() -
                Form->ScrollBarTate->width(),
            Client.height() - Bevel.height() - Form->ScrollBarYoko->height()};
  }
  void ExpectCanvasOver(QSize Free) {
    EXPECT_EQ(Form->FImage->size(), Free);
    EXPECT_EQ(Form->FImage->Canvas().Size(), Free) << "the bitmap covers the free area";
    EXPECT_TRUE(Reports.isEmpty());
  }

  QSize Restored;  // the window's size before the desktop acts

 private:
  Platform::TFirstShowing::TTimes FOldTimes;
};

// A window manager that is slow to map the window (a loaded machine, a desktop still starting):
// the canvas waits for it, and takes the size it maps the window at.
TEST_F(FirstShowingTest, ASlowWindowManagerStillGetsACanvasOfTheMaximisedSize) {
  ShowBeforeTheDesktopActs(true);
  EXPECT_FALSE(CanvasMade(LongerThanQuiet)) << "the canvas was made before the window was on the screen";
  Form->setGeometry(Form->screen()->availableGeometry());
  Form->setWindowState(Qt::WindowMaximized);
  PutOnScreen();
  ASSERT_TRUE(CanvasMade(5000));
  const QSize Free = FreeArea(Form->screen()->availableGeometry().size());
  EXPECT_NE(Free, FreeArea(Restored));
  ExpectCanvasOver(Free);
}

// A tiling manager (or one whose bars take part of the screen without saying so) never grants
// "maximised" and gives the window a size of its own, possibly after it came on the screen.
TEST_F(FirstShowingTest, ASizeThatIsNotTheWorkAreaIsTakenOnceTheWindowStopsChanging) {
  ShowBeforeTheDesktopActs(true);
  PutOnScreen();
  const QRect Tile = Form->screen()->availableGeometry().adjusted(2, 2, -2, -22);
  Form->setWindowState(Qt::WindowNoState);
  Form->setGeometry(Tile);
  ASSERT_TRUE(CanvasMade(5000));
  EXPECT_EQ(Form->size(), Tile.size());
  ExpectCanvasOver(FreeArea(Tile.size()));
}

// Where nothing will maximise the window (a bare X server, a manager without the protocol), the
// window gives itself the work area, as a maximised window would have.
TEST_F(FirstShowingTest, WithoutAWindowManagerTheWindowTakesTheWorkAreaItself) {
  ShowBeforeTheDesktopActs(false);
  ASSERT_EQ(Form->size(), Restored) << "the window took a size before it was on the screen";
  PutOnScreen();
  ASSERT_TRUE(CanvasMade(5000));
  const QRect Work = Form->screen()->availableGeometry();
  // Inside the work area, with at most a frame's width of it left around the window.
  constexpr int FrameSlack = 8;
  EXPECT_TRUE(Work.contains(Form->geometry()));
  EXPECT_GE(Form->width(), Work.width() - 2 * FrameSlack);
  EXPECT_GE(Form->height(), Work.height() - 2 * FrameSlack);
  EXPECT_NE(Form->size(), Restored);
  ExpectCanvasOver(FreeArea(Form->size()));
}

// A desktop that never puts the window on the screen (or takes for ever) still gets a canvas, at
// the size the window has when the wait ends.
TEST_F(FirstShowingTest, TheWaitEndsAtTheDeadlineWhateverTheDesktopDoes) {
  constexpr auto Deadline = 2000ms;
  Platform::TFirstShowing::SetTimes({.Quiet = Times.Quiet, .Deadline = Deadline});
  QElapsedTimer Clock;
  Clock.start();
  ShowBeforeTheDesktopActs(true);
  ASSERT_TRUE(CanvasMade(static_cast<int>(Deadline.count()) + 5000));
  EXPECT_GE(Clock.elapsed(), Deadline.count()) << "the canvas was made before the deadline";
  EXPECT_EQ(Form->size(), Restored);
  ExpectCanvasOver(FreeArea(Restored));
}

}  // namespace

// The platform plugins that talk to a Wayland compositor, which always answers the request to
// maximise and tells a client neither the work area nor where its window is.
TEST(WaylandPlatform, EveryWaylandPluginAndNoOther) {
  struct {
    const char* Name;
    bool Wayland;
  } const Cases[] = {
      {"wayland", true}, {"wayland-egl", true}, {"wayland-xcomposite-egl", true},
      {"xcb", false},    {"offscreen", false},  {"eglfs", false},
      {"", false},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(Platform::WaylandPlatform(QLatin1String(C.Name)), C.Wayland) << C.Name;
}
