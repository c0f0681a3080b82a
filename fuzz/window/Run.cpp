// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The run state and the trace of what was done, printed when a property fails.
#include "Run.h"

#include <QElapsedTimer>
#include <QString>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "MainFormU.h"

TRun Run;
bool Tracing = false;

void ResetRun(TFuzzReader* Input) {
  // The window is unmade before: its destruction may still report into the run.
  if (Run.Form != nullptr) Fail("a run starts while the last one's window is still there");
  Run = TRun{};
  Run.In = Input;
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
  if (Tracing) std::fprintf(stderr, "window: [%5.2f] %s\n", Since.isValid() ? Since.nsecsElapsed() / 1e6 : 0.0, Line.c_str());
  Since.start();
  Run.Trace.push_back(std::move(Line));
  if (Run.Trace.size() > 200) Run.Trace.pop_front();
}

void Fail(const std::string& What) {
  if (!Tracing) {
    std::fprintf(stderr, "window: the last actions:\n");
    for (const std::string& Line : Run.Trace) std::fprintf(stderr, "  %s\n", Line.c_str());
  }
  std::fprintf(stderr, "window: PROPERTY FAILED: %s\n", What.c_str());
  std::abort();
}

std::string Str(const QString& S) { return S.toStdString(); }
