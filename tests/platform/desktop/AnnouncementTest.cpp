// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// What a screen reader is told by an announcement, seen by a test's reader: each message once, and
// only the newest one is still there to be asked.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>
#include <vector>

#include "Announcement.h"

using namespace Platform;

namespace {

// What each accessibility event carried when it was sent.
struct TSeen {
  QAccessible::Event Type;
  QAccessible::Id Id;
  QAccessible::Role Role;
  QString Text;  // the notification's name, or the announcement's message
};
std::vector<TSeen> Seen;

void Record(QAccessibleEvent* Event) {
  TSeen S{Event->type(), 0, QAccessible::NoRole, QString()};
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (Event->type() == QAccessible::Announcement)
    S.Text = static_cast<QAccessibleAnnouncementEvent*>(Event)->message();
#endif
  if (QAccessibleInterface* Interface = Event->accessibleInterface()) {
    S.Id = Event->uniqueId();
    S.Role = Interface->role();
    if (S.Text.isEmpty()) S.Text = Interface->text(QAccessible::Name);
  }
  Seen.push_back(S);
}

// A reader listening, for as long as it lives (the offscreen platform never has one): what it is
// told is recorded.
class TListening {
 public:
  TListening() : FOld(SetReader(Record)) { Seen.clear(); }
  ~TListening() { SetReader(FOld); }
  TListening(const TListening&) = delete;
  TListening& operator=(const TListening&) = delete;

 private:
  TReader FOld;
};

}  // namespace

TEST(Announcement, ANewAnnouncementWithdrawsTheOneBeforeIt) {
  QWidget Window;
  auto* Source = new QWidget(&Window);
  TListening Reader;
  Announce(Source, QStringLiteral("長さ 8.0000"));
  Announce(Source, QStringLiteral("長さ 12.5664"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Qt's own announcement event: a message, registered nowhere, so nothing is left to withdraw.
  ASSERT_EQ(Seen.size(), 2u);
  EXPECT_EQ(Seen[0].Text, QStringLiteral("長さ 8.0000"));
  EXPECT_EQ(Seen[1].Text, QStringLiteral("長さ 12.5664"));
#else
  // A notification appears for each: the first is gone once the second is there, so that a reader
  // that asks the first again gets nothing instead of the old text.
  ASSERT_EQ(Seen.size(), 2u);
  for (const TSeen& S : Seen) {
    EXPECT_EQ(S.Type, QAccessible::ObjectShow);
    EXPECT_EQ(S.Role, QAccessible::Notification);
  }
  EXPECT_EQ(Seen[0].Text, QStringLiteral("長さ 8.0000"));
  EXPECT_EQ(Seen[1].Text, QStringLiteral("長さ 12.5664"));
  EXPECT_EQ(QAccessible::accessibleInterface(Seen[0].Id), nullptr) << "the first notification is still there";
  QAccessibleInterface* Newest = QAccessible::accessibleInterface(Seen[1].Id);
  ASSERT_NE(Newest, nullptr) << "the newest notification went too";
  EXPECT_EQ(Newest->text(QAccessible::Name), QStringLiteral("長さ 12.5664"));
#endif
}
