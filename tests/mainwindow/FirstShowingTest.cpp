// When the canvas is made: at the maximised size, however long the window manager takes to
// maximise the window; at the restored size only when no window manager will maximise it.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "FormFixture.h"
#include "Panel.h"
#include "ScrollBar.h"
#include "WindowManager.h"

namespace {

// The picture panel's 674×511 less its bevel, the zoom slider and the two scroll bars.
constexpr QSize RestoredCanvas(622, 492);

// More than the settling time that a window without a window manager is given.
constexpr int LongerThanSettling = 1000;

class FirstShowingTest : public FormFixture {
 protected:
  void TearDown() override {
    Platform::SetWindowManagerProbe(nullptr);
    FormFixture::TearDown();
  }

  // Shows the window as a window manager first maps it: asked to be maximised, and not yet at
  // that size. (Off screen, Qt would otherwise maximise it on the spot, as no window manager does.)
  void ShowBeforeTheWindowManagerActs(bool WindowManagerRuns) {
    Platform::SetWindowManagerProbe([WindowManagerRuns] { return WindowManagerRuns; });
    Form = std::make_unique<TFormMain>();
    Form->setAttribute(Qt::WA_DontShowOnScreen);
    Form->show();
    ASSERT_TRUE(Form->isMaximized()) << "the window asks to be maximised";
  }
  // What a window manager does when it gets round to maximising the window: the size, then the
  // state.
  void Maximise() {
    Form->setGeometry(Form->screen()->availableGeometry());
    Form->setWindowState(Qt::WindowMaximized);
  }
  bool CanvasMade(int Ms) {
    return QTest::qWaitFor([this] { return Form->FImage != nullptr; }, Ms);
  }
};

TEST_F(FirstShowingTest, ASlowWindowManagerStillGetsACanvasOfTheMaximisedSize) {
  ShowBeforeTheWindowManagerActs(true);
  EXPECT_FALSE(CanvasMade(LongerThanSettling)) << "the canvas was made before the window was maximised";
  Maximise();
  ASSERT_TRUE(CanvasMade(5000));
  // The free area of the picture panel in a window that covers the work area: the right panel,
  // the bevel, the zoom slider and the scroll bars taken off.
  const QSize Work = Form->screen()->availableGeometry().size();
  const QSize Free(Work.width() - Form->PanelMain->width() - 2 - Form->TrackBarUnit->width() -
                       Form->ScrollBarTate->width(),
                   Work.height() - 2 - Form->ScrollBarYoko->height());
  EXPECT_NE(Free, RestoredCanvas);
  EXPECT_EQ(Form->FImage->size(), Free);
  EXPECT_EQ(Form->FImage->Canvas().Size(), Free) << "the bitmap covers the free area of the maximised window";
  EXPECT_TRUE(Reports.isEmpty());
}

TEST_F(FirstShowingTest, WithoutAWindowManagerTheRestoredSizeIsTheOneToUse) {
  ShowBeforeTheWindowManagerActs(false);
  ASSERT_TRUE(CanvasMade(5000));
  EXPECT_EQ(Form->FImage->size(), RestoredCanvas);
  EXPECT_EQ(Form->FImage->Canvas().Size(), Form->FImage->size());
  EXPECT_TRUE(Reports.isEmpty());
}

// A window manager that gives up the maximised state (or a user who restores the window first):
// the window settles at the size it has.
TEST_F(FirstShowingTest, AWindowRestoredBeforeItWasMaximisedSettlesAtItsSize) {
  ShowBeforeTheWindowManagerActs(true);
  ASSERT_FALSE(CanvasMade(LongerThanSettling));
  Form->setWindowState(Qt::WindowNoState);
  ASSERT_TRUE(CanvasMade(5000));
  EXPECT_EQ(Form->FImage->size(), RestoredCanvas);
}

}  // namespace
