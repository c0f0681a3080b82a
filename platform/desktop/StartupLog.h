// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// How the first showing went (QT_LOGGING_RULES="trochoid.startup.debug=true"): for whoever wonders
// why the canvas has the size it has on some desktop.
//
// The log is read by a test too: tests/e2e/DesktopsTest.cpp runs the program on many desktops with
// this category on and reads the lines defined below, through the same definitions the program
// writes them with.
#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The category's name, as QT_LOGGING_RULES names it.
inline constexpr char StartupLogName[] = "trochoid.startup";

Q_DECLARE_LOGGING_CATEGORY(StartupLog)

namespace Platform {

// A line of the start-up log that a test reads: its text, with %1, %2, … in the order they appear
// where its whole numbers go.
struct TStartupLine {
  const char* Text;
};

// The desktop is done placing the window: milliseconds since it was first shown, then the window's
// size in logical pixels. The program may add to the line after it.
inline constexpr TStartupLine SettledLine{"settled after %1 ms at %2x%3"};
// The canvas as it was made: its size in logical pixels, then its bitmap's in device pixels.
inline constexpr TStartupLine CanvasLine{"canvas %1x%2, %3x%4 pixels"};

// Line's text with Numbers in place of %1, %2, ….
template <class... TNumbers>
QString StartupLineText(TStartupLine Line, TNumbers... Numbers) {
  QString Text = QString::fromLatin1(Line.Text);
  ((Text = Text.arg(Numbers)), ...);
  return Text;
}

// The numbers of the first line in Log that was written from Line, in order; none when Log has no
// such line.
inline QList<qint64> ReadStartupLine(TStartupLine Line, const QString& Log) {
  // The line's text as a pattern: a whole number at each %N, the text between as it is.
  QStringList Pieces = QString::fromLatin1(Line.Text).split(QRegularExpression(QStringLiteral("%\\d")));
  for (QString& Piece : Pieces) Piece = QRegularExpression::escape(Piece);
  const QRegularExpressionMatch Match =
      QRegularExpression(Pieces.join(QStringLiteral("(-?\\d+)"))).match(Log);
  QList<qint64> Numbers;
  for (int I = 1; Match.hasMatch() && I <= Match.lastCapturedIndex(); ++I)
    Numbers.append(Match.captured(I).toLongLong());
  return Numbers;
}

}  // namespace Platform
