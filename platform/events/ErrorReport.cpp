// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ModalBox.h"

namespace Platform {

namespace {
TErrorReporter& Reporter() {
  static TErrorReporter Current;
  return Current;
}

// In the order they were registered, each with its registration's number.
struct TRegistration {
  std::uint64_t Number;
  const TBeforeReport* Handler;
};
std::vector<TRegistration>& BeforeReport() {
  static std::vector<TRegistration> Handlers;
  return Handlers;
}
std::uint64_t Registered = 0;

std::uint64_t Reports = 0;
bool Preparing = false;  // the handlers before a report run
bool Open = false;       // a report is being shown: the box is up, or the test's reporter runs

void RunBeforeReport() {
  // A handler may end what owns another one (a popup closed by the press guard): each runs only
  // while its registration lasts.
  const std::vector<TRegistration> Handlers = BeforeReport();
  for (const TRegistration& Handler : Handlers) {
    const auto Still = std::ranges::find(BeforeReport(), Handler.Number, &TRegistration::Number);
    if (Still == BeforeReport().end()) continue;
    try {
      Still->Handler->Run();
    } catch (...) {
      // Its error belongs to the action being reported: the user is told of the error that
      // started it, and what the later handlers end must end all the same.
    }
  }
}
}  // namespace

TErrorReporter SetErrorReporter(TErrorReporter NewReporter) {
  return std::exchange(Reporter(), std::move(NewReporter));
}

QString ErrorBoxText(const QString& Message) {
  if (!Message.isEmpty() && Message.back() > u'.') return Message + u'.';
  return Message;
}

void ShowErrorBox(const QString& Message, std::function<void()> Closed) {
  auto Box =
      std::make_unique<QMessageBox>(QMessageBox::Critical, QApplication::applicationName(),
                                    ErrorBoxText(Message), QMessageBox::Ok, QApplication::activeWindow());
  // The message may hold what the user typed; it is never read as markup.
  Box->setTextFormat(Qt::PlainText);
  // A screen reader reads an alert by its name and then its message, which it looks for in the
  // box's labels of three words or more (Orca 43 of any length; Orca 48 takes the description
  // first): a Japanese sentence without spaces was read twice, or not at all. In the name it is
  // read once, and Orca leaves out the label that the name holds.
  Box->setAccessibleName(Box->windowTitle() + QLatin1Char(' ') + Box->text());
  ShowModal(std::move(Box), std::move(Closed));
}

TBeforeReport::TBeforeReport(std::function<void()> Handler) : FHandler(std::move(Handler)) {
  BeforeReport().push_back({++Registered, this});
}

TBeforeReport::~TBeforeReport() {
  std::erase_if(BeforeReport(), [this](const TRegistration& R) { return R.Handler == this; });
}

std::uint64_t ReportCount() { return Reports; }

bool ReportOpen() { return Open; }

void ReportError(const std::exception& Error) {
  // The box runs an event loop of its own, in which ticks, resizes and moves go on; their errors
  // would stack a box on the box for every step. Only the user's answer may end this report.
  if (Preparing || Open) return;
  ++Reports;
  {
    const QScopedValueRollback Running(Preparing, true);
    RunBeforeReport();
  }
  if (QWidget* Grabber = QWidget::mouseGrabber()) Grabber->releaseMouse();
  const QString Message = QString::fromUtf8(Error.what());
  if (Reporter()) {
    const QScopedValueRollback Showing(Open, true);
    Reporter()(Message);
    return;
  }
  // The report stays open until the user answers the box, which in the browser is after this
  // returns.
  Open = true;
  try {
    ShowErrorBox(Message, [] { Open = false; });
  } catch (...) {
    Open = false;
    throw;
  }
}

}  // namespace Platform
