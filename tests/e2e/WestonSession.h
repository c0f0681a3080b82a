// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// A private Wayland desktop for end-to-end tests: Debian's weston compositor with its headless
// backend, the pixman renderer and the desktop shell, listening on a socket of its own, and
// pictures of its screen taken with weston-screenshooter (which weston allows only with --debug).
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include "XSession.h"

namespace E2e {

class TWestonSession {
 public:
  // Starts weston on Socket inside the runtime folder of XDG_RUNTIME_DIR, which the caller has set,
  // with a screen of Width x Height pixels at Scale (2: 200 %, the screen Width / 2 logical pixels
  // wide).
  TWestonSession(const QString& Socket, int Width, int Height, int Scale = 1);
  ~TWestonSession();
  TWestonSession(const TWestonSession&) = delete;
  TWestonSession& operator=(const TWestonSession&) = delete;

  bool Running() const { return FWeston.Running() && FError.isEmpty(); }
  const QString& Error() const { return FError; }
  // The height of the desktop shell's panel at the top of the screen, in screen pixels.
  int PanelHeight() const { return FPanelHeight; }

  // The whole screen as weston composes it; null, with Why filled in, if no picture was taken.
  QImage Screenshot(QString* Why = nullptr);
  // weston's log, for the reader of a failure.
  QString Log() const;

 private:
  bool WaitForDesktop(const QString& Socket);

  QTemporaryDir FFiles;  // the configuration, the log and the pictures
  TChild FWeston;
  QString FError;
  int FPanelHeight = 0;
};

// The inside of a maximised window whose canvas is Canvas on a screenshot of the desktop below a
// panel this high: found from the screen's edges inwards along the canvas's middle row and a
// column at a quarter of its width (clear of the title and the icon), past the window's border,
// which has one colour all round, to the bevels of the program's panels.
QRect MaximisedWindowInside(const QImage& Shot, const QRect& Canvas, int PanelHeight);

// The desktop that the test program shares among its tests; set by its main.
void SetDesktop(TWestonSession* Desktop);
TWestonSession& Desktop();

}  // namespace E2e
