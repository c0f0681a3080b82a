// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// How the first showing went (QT_LOGGING_RULES="trochoid.startup.debug=true"): for whoever wonders
// why the canvas has the size it has on some desktop.
//
// The log is read by tests and scripts too, through the definitions below that the program writes
// it with: tests/e2e/DesktopsTest.cpp runs the program on many desktops and reads how its first
// showing went; the tests and scripts that drive the real program from outside (tests/e2e, the
// Wine tests, scripts/screenshot) find its controls where it says it put them, so that the layout
// is written once, in mainwindow/Controls.cpp. Python reads the lines' text from this file
// (tests/support/StartupLog.py).
#pragma once

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

class QWidget;

// The category's name, as QT_LOGGING_RULES names it.
inline constexpr char StartupLogName[] = "trochoid.startup";

Q_DECLARE_LOGGING_CATEGORY(StartupLog)

namespace Platform {

// A line of the start-up log that a test reads: its text, with %1, %2, … in the order they appear
// where its values go (whole numbers; ControlLine's %1 is a name).
struct TStartupLine {
  const char* Text;
};

// The desktop is done placing the window: milliseconds since it was first shown, then the window's
// size in logical pixels. The program may add to the line after it.
inline constexpr TStartupLine SettledLine{"settled after %1 ms at %2x%3"};
// The canvas as it was made: its size in logical pixels, then its bitmap's in device pixels.
inline constexpr TStartupLine CanvasLine{"canvas %1x%2, %3x%4 pixels"};
// Where a control lies once the canvas is made: its object name (no spaces), then its top-left
// corner and size in the window's client area, in logical pixels. One line for the window itself,
// at 0,0, and one for each named widget in it.
inline constexpr TStartupLine ControlLine{"control %1 at %2,%3 size %4x%5"};

// Writes ControlLine for Window and every named widget in it, when the log is on.
void LogControls(const QWidget& Window);

// Line's text with Numbers (and ControlLine's name) in place of %1, %2, ….
template <class... TNumbers>
QString StartupLineText(TStartupLine Line, TNumbers... Numbers) {
  QString Text = QString::fromLatin1(Line.Text);
  ((Text = Text.arg(Numbers)), ...);
  return Text;
}

// Line's text as a pattern: First at %1 and a whole number at each further %N, the text between as
// it is.
inline QRegularExpression StartupLinePattern(TStartupLine Line,
                                             const QString& First = QStringLiteral("(-?\\d+)")) {
  QStringList Pieces = QString::fromLatin1(Line.Text).split(QRegularExpression(QStringLiteral("%\\d")));
  QString Pattern = QRegularExpression::escape(Pieces.takeFirst());
  for (qsizetype I = 0; I < Pieces.size(); ++I)
    Pattern += (I == 0 ? First : QStringLiteral("(-?\\d+)")) + QRegularExpression::escape(Pieces[I]);
  return QRegularExpression(Pattern);
}

// The numbers of the first line in Log that was written from Line, in order; none when Log has no
// such line.
inline QList<qint64> ReadStartupLine(TStartupLine Line, const QString& Log) {
  const QRegularExpressionMatch Match = StartupLinePattern(Line).match(Log);
  QList<qint64> Numbers;
  for (int I = 1; Match.hasMatch() && I <= Match.lastCapturedIndex(); ++I)
    Numbers.append(Match.captured(I).toLongLong());
  return Numbers;
}

// The controls' places in Log (ControlLine) by name, in the window's client pixels; of a name
// written more than once, the first.
inline QHash<QString, QRect> ReadControls(const QString& Log) {
  QHash<QString, QRect> Controls;
  for (QRegularExpressionMatchIterator It =
           StartupLinePattern(ControlLine, QStringLiteral("(\\S+)")).globalMatch(Log);
       It.hasNext();) {
    const QRegularExpressionMatch Match = It.next();
    if (!Controls.contains(Match.captured(1)))
      Controls.insert(Match.captured(1), QRect(Match.captured(2).toInt(), Match.captured(3).toInt(),
                                               Match.captured(4).toInt(), Match.captured(5).toInt()));
  }
  return Controls;
}

}  // namespace Platform
