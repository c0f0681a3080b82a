// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "Announcement.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace Platform {

namespace {
TReader& TestReader() {
  static TReader Current;
  return Current;
}

void Tell(QAccessibleEvent* Event) {
  if (TestReader())
    TestReader()(Event);
  else
    QAccessible::updateAccessibility(Event);
}
}  // namespace

TReader SetReader(TReader Reader) { return std::exchange(TestReader(), std::move(Reader)); }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Announce(QWidget* Source, const QString& Message) {
  QAccessibleAnnouncementEvent Event(Source, Message);
  Event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  Tell(&Event);
}

#else

namespace {

// Before Qt 6.8 there is no announcement event. A notification that appears is what readers speak
// by itself wherever the focus is (Orca says "notification" and its name), and it needs no widget:
// a sighted user sees the result in its box already. Each message is a new notification, so that a
// reader that keeps the names it has read cannot repeat the last one.
class TNotification : public QAccessibleInterface {
 public:
  TNotification(QWidget* Source, const QString& Message) : FSource(Source), FMessage(Message) {}

  bool isValid() const override { return !FSource.isNull(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return FSource ? QAccessible::queryAccessibleInterface(FSource->window()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text Type) const override {
    return Type == QAccessible::Name ? FMessage : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return QRect(); }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return QAccessible::State(); }

 private:
  QPointer<QWidget> FSource;
  QString FMessage;
};

// The notification last shown; it stays until the next takes its place.
QAccessible::Id LastNotification = 0;

bool ReaderListens() { return TestReader() || QAccessible::isActive(); }

}  // namespace

void Announce(QWidget* Source, const QString& Message) {
  if (!ReaderListens()) return;
  if (LastNotification != 0) QAccessible::deleteAccessibleInterface(LastNotification);
  auto* Notification = new TNotification(Source, Message);
  LastNotification = QAccessible::registerAccessibleInterface(Notification);
  QAccessibleEvent Shown(Notification, QAccessible::ObjectShow);
  Tell(&Shown);
}

#endif

}  // namespace Platform
