// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The run state, the actions under way and the trace of what was done, printed when a property
// fails.
#include "Run.h"

#include <QElapsedTimer>
#include <QString>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "Decoding.h"

namespace WindowFuzz {

// One global state serves the input being run: StartRun fills it, TakeAction hands out its queued
// actions, and EndRun empties it. Reports count against the innermost action scope, and a second
// one there aborts the process. Notes feed both a bounded list of recent lines and a running
// digest, which still covers lines the list has dropped.
TRun Run;
bool Tracing = false;

void StartRun(TFuzzReader& Input, MainFormU::TFormMain& Form, int MaxActions) {
  Run = TRun{};
  Run.In = &Input;
  Run.Form = &Form;
  Run.ActionsLeft = MaxActions;
}

void EndRun() { Run = TRun{}; }

std::optional<TAction> TakeAction() {
  if (Run.ActionsLeft <= 0) return std::nullopt;
  // Decodes only when the queue is empty: an operation giving three actions lasts three calls,
  // each costing one of ActionsLeft.
  if (Run.Pending.empty() && !Run.In->Empty())
    for (const TAction& A : DecodeOp(*Run.In)) Run.Pending.push_back(A);
  if (Run.Pending.empty()) return std::nullopt;
  --Run.ActionsLeft;
  TAction A = Run.Pending.front();
  Run.Pending.pop_front();
  return A;
}

TActionScope::TActionScope(std::string What) { Run.Scopes.push_back({std::move(What), 0, {}}); }
TActionScope::~TActionScope() { Run.Scopes.pop_back(); }
// Reads the innermost scope, so ask only while no nested scope is open.
int TActionScope::Reports() const { return Run.Scopes.back().Reports; }

void CountReport(const QString& Message) {
  // Needs an open scope: back() on an empty vector is undefined.
  TScope& Scope = Run.Scopes.back();
  ++Scope.Reports;
  Scope.Messages << Message;
  Note("REPORT \"%s\" (during: %s)", Message.toUtf8().constData(), Scope.What.c_str());
  if (Scope.Reports > 1)
    Fail("two reports in one action (" + Scope.What +
         "): " + Str(Scope.Messages.join(QStringLiteral(" | "))));
}

void Note(const char* Format, ...) {
  char Buffer[512];
  va_list Args;
  va_start(Args, Format);
  std::vsnprintf(Buffer, sizeof Buffer, Format, Args);
  va_end(Args);
  std::string Line(static_cast<std::size_t>(2 * Run.Depth), ' ');
  Line += Buffer;
  // With each line of the trace, the milliseconds since the one before: where an input's time goes.
  static QElapsedTimer Since;
  if (Tracing)
    std::fprintf(stderr, "window: [%5.2f] %s\n", Since.isValid() ? Since.nsecsElapsed() / 1e6 : 0.0,
                 Line.c_str());
  Since.start();
  // The digest takes in the indentation but not the elapsed time, so equal runs give equal
  // digests. It must precede the move of Line below.
  for (const char C : Line)
    Run.TraceDigest = (Run.TraceDigest ^ static_cast<unsigned char>(C)) * 0x100000001b3;
  Run.TraceDigest = (Run.TraceDigest ^ '\n') * 0x100000001b3;
  Run.Trace.push_back(std::move(Line));
  if (Run.Trace.size() > 200) Run.Trace.pop_front();
}

void Fail(const std::string& What) {
  // When tracing, Note has already printed these lines.
  if (!Tracing) {
    std::fprintf(stderr, "window: the last actions:\n");
    for (const std::string& Line : Run.Trace) std::fprintf(stderr, "  %s\n", Line.c_str());
  }
  std::fprintf(stderr, "window: PROPERTY FAILED: %s\n", What.c_str());
  std::abort();
}

std::string Str(const QString& S) { return S.toStdString(); }

}  // namespace WindowFuzz
