// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The program's error report: every event handler runs inside Guarded(), so that an error abandons
// the rest of the handler and is reported to the user in a modal box, and Qt never sees an
// exception. The event loop (and the window's timer) goes on while the box is open.
#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>

namespace Platform {

// Shows one report to the user. The default opens the modal error box; tests replace it to
// capture reports instead.
using TErrorReporter = std::function<void(const QString& Message)>;

// Installs Reporter (an empty function restores the error box) and returns the one it replaces.
TErrorReporter SetErrorReporter(TErrorReporter Reporter);

// The text the box shows: the message with "." appended when its last character sorts after ".".
QString ErrorBoxText(const QString& Message);

// The default report: a modal box with the critical icon, the text as plain text (a typed "<b>"
// stays as typed) and one OK button, captioned with the application's title (the program file's
// name).
void ShowErrorBox(const QString& Message);

// Called when the report cancels the mouse capture, before the box opens (a drag in progress
// must end with it).
void SetOnCaptureCancelled(std::function<void()> Handler);

// Ends the mouse press in progress and cancels any mouse capture, then reports the error. An error
// raised while the press is being ended belongs to the action already being reported and is not
// reported again. One report at a time: an error raised while a report is open (by a tick, a
// resize or a move behind the box) is not reported either; what it had changed stays.
void ReportError(const std::exception& Error);

// Whether a report is open: the box is up (or the reporter that replaces it runs).
bool ReportOpen();

// How many reports have been made so far: a control whose press a report interrupted uses it to
// end what Qt would start after its step (a repeat).
std::uint64_t ReportCount();

// Runs Handler; any exception it raises is reported and goes no further.
template <class F>
void Guarded(F&& Handler) noexcept {
  try {
    try {
      Handler();
    } catch (const std::exception& Error) {
      ReportError(Error);
    } catch (...) {
      ReportError(std::runtime_error("不明なエラー"));
    }
  } catch (...) {
    // Reporting failed too (no memory left for the box): the program goes on without it.
  }
}

}  // namespace Platform
