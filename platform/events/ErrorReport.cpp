// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <stdexcept>

#include "PressGuard.h"

namespace Platform {

namespace {
TErrorReporter& Reporter() {
  static TErrorReporter Current;
  return Current;
}

std::function<void()>& CaptureCancelled() {
  static std::function<void()> Handler;
  return Handler;
}

std::uint64_t Reports = 0;
bool EndingPress = false;
bool Open = false;  // a report is being shown: the box is up, or the test's reporter runs

// Holds Flag up for as long as it lives.
class TRaised {
 public:
  explicit TRaised(bool& Flag) : FFlag(Flag) { FFlag = true; }
  ~TRaised() { FFlag = false; }
  TRaised(const TRaised&) = delete;
  TRaised& operator=(const TRaised&) = delete;

 private:
  bool& FFlag;
};
}  // namespace

TErrorReporter SetErrorReporter(TErrorReporter NewReporter) {
  return std::exchange(Reporter(), std::move(NewReporter));
}

QString ErrorBoxText(const QString& Message) {
  if (!Message.isEmpty() && Message.back() > u'.') return Message + u'.';
  return Message;
}

void ShowErrorBox(const QString& Message) {
  QMessageBox Box(QMessageBox::Critical, QApplication::applicationName(), ErrorBoxText(Message),
                  QMessageBox::Ok, QApplication::activeWindow());
  // The message may hold what the user typed; it is never read as markup.
  Box.setTextFormat(Qt::PlainText);
  // A screen reader reads an alert by its name and then its message, which it looks for in the
  // box's labels of three words or more (Orca 43 of any length; Orca 48 takes the description
  // first): a Japanese sentence without spaces was read twice, or not at all. In the name it is
  // read once, and Orca leaves out the label that the name holds.
  Box.setAccessibleName(Box.windowTitle() + QLatin1Char(' ') + Box.text());
  Box.exec();
}

void SetOnCaptureCancelled(std::function<void()> Handler) { CaptureCancelled() = std::move(Handler); }

std::uint64_t ReportCount() { return Reports; }

bool ReportOpen() { return Open; }

void ReportError(const std::exception& Error) {
  // The box runs an event loop of its own, in which ticks, resizes and moves go on; their errors
  // would stack a box on the box for every step. Only the user's answer may end this report.
  if (EndingPress || Open) return;
  ++Reports;
  {
    const TRaised Ending(EndingPress);
    TPressGuard::CancelPress();
  }
  if (QWidget* Grabber = QWidget::mouseGrabber()) Grabber->releaseMouse();
  if (CaptureCancelled()) CaptureCancelled()();
  const QString Message = QString::fromUtf8(Error.what());
  const TRaised Showing(Open);
  if (Reporter())
    Reporter()(Message);
  else
    ShowErrorBox(Message);
}

}  // namespace Platform
