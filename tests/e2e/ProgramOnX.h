// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The fixture of the tests that run the real program: a window manager or none, the program's
// window, its settled first frame, and quitting with its "終了" button. On failure the program's
// output and the last screenshot are kept for the reader.
#pragma once

#include <gtest/gtest.h>

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <string>

#include "FrameAnalysis.h"
#include "XSession.h"

namespace E2e {

inline const QString Title = QStringLiteral("トロコイド");

// The picture at start: 30 px per world unit; a circle of radius 1 standing on the x-axis, and the
// arm from its centre down to the tracing point at 2.5 units from the centre.
inline constexpr int Unit = 30;
inline constexpr int ArmAboveAxis = Unit;              // the centre, 1 unit up
inline constexpr int ArmBelowAxis = Unit * 3 / 2 - 1;  // 1.5 units down, end pixel left out

QImage GrabScreen();
bool ColourNear(const QImage& Shot, QPoint Point, QRgb Colour, int Reach);
QString Hex(QRgb Colour);
std::string Describe(const QRect& R);
std::string Describe(QPoint P);
std::string Describe(QSize S);

class ProgramOnX : public ::testing::Test {
 protected:
  void TearDown() override;

  void StartOpenbox();
  // The X server is shared by the tests: a window manager killed earlier may have left its root
  // window properties, which would make the program believe one is running.
  void EnsureNoWindowManager();
  // Starts the program and waits for its window to be on the screen.
  void StartProgram();
  // The two halves of it: the program started, and its window found once it is on the screen.
  void LaunchProgram();
  void FindWindow();
  // Waits until the frame is on the screen and stays put: the arm is there, and neither the window
  // nor its picture changes between two looks. Then reads the layout.
  void WaitForSettledFrame();
  // The same on a desktop whose screen only Look can take (a Wayland compositor's tool): Look
  // fills in why when it takes no picture. Only the screen below the desktop's bar, whose clock
  // may change, is compared.
  template <class TLook>
  void WaitForSettledScreen(int Bar, TLook&& Look) {
    QImage Previous;
    QString Why;
    const bool Settled = PollUntil(std::chrono::seconds(20), [&] {
      if (!Program.Running()) return true;
      Shot = Look(&Why);
      if (Shot.isNull()) return false;
      const QRect Desk(0, Bar, Shot.width(), Shot.height() - Bar);
      const std::optional<TFrameMarks> Found = FindFrameMarks(Shot, Desk);
      const bool Same = !Previous.isNull() && Previous.copy(Desk) == Shot.copy(Desk);
      Previous = Shot;
      if (!Found || !Same) return false;
      Marks = *Found;
      return true;
    });
    ASSERT_TRUE(Program.Running()) << "the program ended early with code " << Program.ExitCode();
    ASSERT_TRUE(Settled) << "no settled first frame (a red arm) on the screen " << Why.toStdString();
  }
  // Reads where the program put its controls, from the start-up log that it writes once the window
  // has settled (StartupLog.h; the tests' environment turns it on), and checks that the layout is
  // the window's as it is on the screen: Client has the size of the window the program laid out.
  void ReadLayout();
  // The control of that object name on the screen, in the same coordinates as Client.
  QRect Placed(const char* Name) const;
  // The part of the picture panel left over for the canvas: right of the zoom slider, left of the
  // vertical scroll bar and above the horizontal one, from the top of the panel's inside, where the
  // scroll bar begins.
  QRect FreeArea() const;
  // The canvas covers the whole free area, and the picture stands at its home pixel.
  void CheckFirstFrame();
  void QuitWithCloseButton();

  // Runs xdotool to its end and fails the test if it does not succeed.
  void Xdotool(const QStringList& Arguments);

  TChild WindowManager;
  TChild Program;  // declared last: stopped before the window manager
  QString Window;
  QRect Client;
  QImage Shot;
  TFrameMarks Marks;
  QHash<QString, QRect> Layout;  // the controls by name, in the screen's pixels inside the window
  double Scale = 1;              // the program's pixel ratio: QT_SCALE_FACTOR, where a test sets it
};

}  // namespace E2e
