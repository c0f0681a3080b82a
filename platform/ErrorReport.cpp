/*
 * Turns an exception into a message: ReportError first ends any mouse grab and runs the
 * capture-cancelled handler, then passes the text to the installed reporter or, with none set, to
 * a modal box.
 */
#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <stdexcept>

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
}  // namespace

// Hands back the previous reporter so that a caller can restore it; an empty one brings back the
// box.
TErrorReporter SetErrorReporter(TErrorReporter NewReporter) {
  return std::exchange(Reporter(), std::move(NewReporter));
}

QString ErrorBoxText(const QString& Message) {
  // Compares character codes: "Failed" and "Why?" gain a full stop, while "Stop!" and "Done." stay
  // as they are.
  if (!Message.isEmpty() && Message.back() > u'.') return Message + u'.';
  return Message;
}

void ShowErrorBox(const QString& Message) {
  QMessageBox Box(QMessageBox::Critical, QApplication::applicationName(), ErrorBoxText(Message),
                  QMessageBox::Ok, QApplication::activeWindow());
  Box.exec();
}

void SetOnCaptureCancelled(std::function<void()> Handler) { CaptureCancelled() = std::move(Handler); }

void ReportError(const std::exception& Error) {
  if (QWidget* Grabber = QWidget::mouseGrabber()) Grabber->releaseMouse();
  if (CaptureCancelled()) CaptureCancelled()();
  const QString Message = QString::fromUtf8(Error.what());
  if (Reporter())
    Reporter()(Message);
  else
    ShowErrorBox(Message);
}

}  // namespace Platform
