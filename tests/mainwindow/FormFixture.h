// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// A started main window on the offscreen platform, with the error reports captured.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <functional>
#include <memory>

#include "Edit.h"
#include "ErrorReport.h"
#include "MainFormU.h"
#include "MyImageU.h"
#include "Reports.h"
#include "Timer.h"
#include "TrackBar.h"

namespace {

using namespace MainFormU;

constexpr double Sentinel = 7;

// Ticks as the timer does (inside the error guard) until the run ends, at most Limit times.
inline int RunToEnd(TFormMain& Form, int Limit = 5000) {
  int Ticks = 0;
  while (Form.Timer->Enabled() && Ticks < Limit) {
    Platform::Guarded([&Form] { Form.TimerTimer(); });
    ++Ticks;
  }
  return Ticks;
}

class FormFixture : public ::testing::Test {
 protected:
  void SetUp() override { Radius = PointDist = TotalAngle = Angle = ArcLength = 0; }
  void TearDown() override {
    Form.reset();
    QLocale::setDefault(QLocale(QLocale::English));
  }

  // Starts the window and waits until it has drawn its first picture; BeforeShowing acts on the
  // window made but not yet shown.
  void Start(QLocale::Language Language = QLocale::English,
             const std::function<void(TFormMain&)>& BeforeShowing = {}) {
    QLocale::setDefault(QLocale(Language));
    Form = std::make_unique<TFormMain>();
    if (BeforeShowing) BeforeShowing(*Form);
    Form->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Form->FImage != nullptr; }, 5000));
    QApplication::processEvents();
  }

  Platform::TColor Pixel(int X, int Y) const { return Form->FImage->Canvas().Pixel(X, Y); }
  QImage Bitmap() const { return Form->FImage->Canvas().Bitmap().copy(); }
  int W() const { return Form->FImage->width(); }
  int H() const { return Form->FImage->height(); }

  // Moves the focus into Box as a click does (entering it), types Text and moves the focus on.
  void TypeAndLeave(Platform::TEdit* Box, const QString& Text) {
    Form->activateWindow();
    Box->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(Box->text().isEmpty()) << "a box is emptied when entered";
    QTest::keyClicks(Box, Text);
    Form->TrackBarUnit->setFocus(Qt::TabFocusReason);
  }

  std::unique_ptr<TFormMain> Form;

 private:
  TReports FReports;

 protected:
  QStringList& Reports = FReports.Messages;
};

}  // namespace
