// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The state of one run of the window target: everything that one input changes outside the window
// lives here and starts afresh with each input, so that an input does the same whatever ran before
// it (the window itself is reset to a fresh one's state: Window.h). With it, the actions under way
// and the reports each brought, and the trace of what was done.
#pragma once

#include <QPoint>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "Action.h"
#include "FuzzReader.h"

namespace MainFormU {
class TFormMain;
}

namespace WindowFuzz {

// An action (a user's or the desktop's, a tick) and the reports it brought. A tick or a resize
// while a box is open is an action of its own, nested in the one that opened the box.
struct TScope {
  std::string What;
  int Reports = 0;
  QStringList Messages;
};

struct TRun {
  TFuzzReader* In = nullptr;
  MainFormU::TFormMain* Form = nullptr;  // the window driven (Window.h owns it)

  // Decoding: the rest of a click, a typed text or a run of ticks, and the actions the input may
  // still take.
  std::deque<TAction> Pending;
  int ActionsLeft = 0;

  // The pointer, in window coordinates; the buttons held; the input's own clock for the time
  // stamps of mouse events (ms), and the time of the last press (for a double click).
  QPoint Pointer{10, 10};
  Qt::MouseButtons Held;
  int Clock = 0;
  int LastPressTime = 0;
  // Whether the window was resized while restored: it takes that geometry at its next restore.
  bool RestoredGeometryChanged = false;

  // The actions under way, innermost last; whether a box was answered during the current
  // top-level action; whether the menu's driver is on its way.
  std::vector<TScope> Scopes;
  bool BoxAnswered = false;
  bool BoxOpen = false;
  bool MenuDriverPosted = false;

  // What was done: the last lines, for the report of a failed property, and a digest of them all.
  std::deque<std::string> Trace;
  std::uint64_t TraceDigest = 0xcbf29ce484222325;  // FNV-1a
  int Depth = 0;
};

extern TRun Run;
extern bool Tracing;  // FUZZ_WINDOW_TRACE=1: print the actions as they are done

// Starts a run of Input on Form.
void StartRun(TFuzzReader& Input, MainFormU::TFormMain& Form, int MaxActions);
// Ends the run: what it holds goes, so that an input gives back what it took.
void EndRun();

// The next action of the input, decoded as it is needed; none once the input or the actions it
// may take are used up.
std::optional<TAction> TakeAction();

// An action under way: the reports made until it is over count against it.
class TActionScope {
 public:
  explicit TActionScope(std::string What);
  ~TActionScope();
  TActionScope(const TActionScope&) = delete;
  TActionScope& operator=(const TActionScope&) = delete;
  int Reports() const;
};

// A report was made during the innermost action under way; fails on a second one.
void CountReport(const QString& Message);

// A line of the trace.
void Note(const char* Format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void Fail(const std::string& What);
std::string Str(const QString& S);

// The time stamps of the final part lie far beyond any sequence's, so that the next input's first
// press never makes a double click with its last one (Qt keeps the time of the last press).
constexpr int kFinalClock = 1 << 30;

}  // namespace WindowFuzz
