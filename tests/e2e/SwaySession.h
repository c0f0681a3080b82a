// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// A private sway desktop for end-to-end tests: Debian's sway with wlroots' headless backend and
// pixman renderer, tiling as it does by default, with a bar at the top; pictures of its screen
// taken with grim, keys typed with wtype, where windows lie asked of sway itself. Sway refuses to
// run as root, so under root it runs as a user id of its own that no account uses.
#pragma once

#include <sys/types.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "XSession.h"

namespace E2e {

class TSwaySession {
 public:
  TSwaySession(int Width, int Height);
  ~TSwaySession();
  TSwaySession(const TSwaySession&) = delete;
  TSwaySession& operator=(const TSwaySession&) = delete;

  bool Running() const { return FSway.Running() && FError.isEmpty(); }
  const QString& Error() const { return FError; }
  // What a client needs in its environment: the runtime folder and the socket in it.
  QString RuntimeFolder() const { return FRuntime; }
  const QString& Socket() const { return FSocket; }

  // The whole screen; null, with Why filled in, if no picture was taken.
  QImage Screenshot(QString* Why = nullptr) const;
  // The inside of the window with this title as sway lays it out, in screen coordinates.
  std::optional<QRect> WindowInside(const QString& Title) const;
  // Types one key (an XKB key name such as "Return") into the focused window; true if sent.
  bool Key(const QString& Name) const;
  // sway's output, for the reader of a failure.
  QString Log() { return FSway.Output(); }

 private:
  bool WaitForDesktop();
  TToolResult Run(const QString& Program, const QStringList& Arguments) const;

  QTemporaryDir FFiles;  // the runtime folder, the home, the configuration and the pictures
  QString FRuntime;
  QString FSocket;
  TChild FSway;
  QString FError;
};

}  // namespace E2e
