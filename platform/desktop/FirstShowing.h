// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// When a top-level window's first showing is over: the desktop has put the window on the screen at
// the size it decided (maximised, tiled, or whatever it does) and stopped changing it.
//
// No desktop state is waited for, since a desktop need not grant any: a tiling manager never grants
// "maximised", many managers publish no work area, frames may lie past the screen's edges. The
// window has settled once it is on the screen and its geometry has stayed unchanged for a quiet
// time; and at the latest a deadline after it was first shown, whatever the desktop did or failed
// to do. Where nothing will maximise the window (a bare X server, a manager without the EWMH
// protocol), the window gives itself the screen's work area once it is on the screen.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

class QWidget;

namespace Platform {

class TFirstShowing : public QObject {
 public:
  struct TTimes {
    // Without a change of the window for this long after it came on the screen (and after its
    // first picture there, which a compositor may wait for before it decides), it has settled.
    std::chrono::milliseconds Quiet{300};
    // From the first showing: the longest the window waits for its desktop.
    std::chrono::milliseconds Deadline{4000};
  };
  // Replaces the times of the windows made from now on; returns the old ones.
  static TTimes SetTimes(TTimes Times);

  // OnSettled runs once, from the event loop, when Window's first showing is over.
  TFirstShowing(QWidget* Window, std::function<void()> OnSettled);

  bool Settled() const { return FSettled; }

  // The desktop has put the window on the screen. Called on the window's first exposure; a test
  // calls it for a window that is not shown on any screen.
  void Exposed();

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void Shown();
  void Changed();
  void Settle();
  // Maximised and covering the screen's work area as an X11 window manager lays it out: nothing
  // is left to wait for.
  bool CoversWorkArea() const;
  void PlaceOnWorkArea();

  QWidget* FWindow;
  std::function<void()> FOnSettled;
  TTimes FTimes;
  QTimer FQuiet;
  QTimer FDeadline;
  QElapsedTimer FSinceShown;
  bool FShown = false;
  bool FExposed = false;
  bool FSettled = false;
};

}  // namespace Platform
