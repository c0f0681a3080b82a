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
// name). Closed runs once the user has answered it: before this returns on desktops, whose box runs
// an event loop of its own; after it in the browser, where the box stays open while the program's
// loop goes on (ModalBox.h).
void ShowErrorBox(const QString& Message, std::function<void()> Closed = {});

// What must end before a report opens, because the modal box will take the user's next input:
// the mouse press in progress (the press guard), a drag of the picture (its window). The owner of
// what must end registers a handler for as long as this object lives; the handlers run in the order
// they were registered, at every report, before the mouse capture is cancelled and the box opens.
// An error that one of them raises belongs to the action being reported and is not reported again:
// the later handlers still run, and the report shows the original error.
class TBeforeReport {
 public:
  explicit TBeforeReport(std::function<void()> Handler);
  ~TBeforeReport();
  TBeforeReport(const TBeforeReport&) = delete;
  TBeforeReport& operator=(const TBeforeReport&) = delete;

  void Run() const { FHandler(); }

 private:
  std::function<void()> FHandler;
};

// Runs the handlers registered before a report (TBeforeReport) and cancels any mouse capture, then
// reports the error. One report at a time: an error raised while a report is open (by a tick, a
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
