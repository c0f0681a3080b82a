// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The state of one run of the window target: everything that one input changes lives here and is
// reset before the next, so that an input does the same whatever ran before it.
#pragma once

#include <QPoint>
#include <QSize>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Decoding.h"

class QApplication;
class TFuzzReader;
namespace MainFormU {
class TFormMain;
}

// An action (a user's or the desktop's, a tick) and the reports it brought. A tick or a resize
// while a box is open is an action of its own, nested in the one that opened the box.
struct TScope {
  std::string What;
  int Reports = 0;
  QStringList Messages;
};

struct TRun {
  TFuzzReader* In = nullptr;
  std::unique_ptr<MainFormU::TFormMain> Form;

  // Decoding: the rest of a click, a typed text or a run of ticks, and the actions the input may
  // still take.
  std::deque<TAction> Pending;
  int ActionsLeft = 0;

  // The pointer, in window coordinates; the buttons held; the input's own clock for the time
  // stamps of mouse events (ms), and the time of the last press (for a double click).
  QSize MaximisedSize;  // the window's size at the start, maximised
  QPoint Pointer{10, 10};
  Qt::MouseButtons Held;
  int Clock = 0;
  int LastPressTime = 0;

  // The actions under way, innermost last; whether a box was answered during the current
  // top-level action; whether the menu's driver is on its way.
  std::vector<TScope> Scopes;
  bool BoxAnswered = false;
  bool BoxOpen = false;
  bool MenuDriverPosted = false;

  // What was done, for the report of a failed property.
  std::deque<std::string> Trace;
  int Depth = 0;
};

extern TRun Run;
extern bool Tracing;  // FUZZ_WINDOW_TRACE=1: print the actions as they are done

// Starts a run on Input.
void ResetRun(TFuzzReader* Input);

void Note(const char* Format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void Fail(const std::string& What);
std::string Str(const QString& S);

// The time stamps of the final part lie far beyond any sequence's, so that the next input's first
// press never makes a double click with its last one (Qt keeps the time of the last press).
constexpr int kFinalClock = 1 << 30;
