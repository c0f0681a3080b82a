// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include <sys/resource.h>

#include <QFile>

#include "ProcessUsage.h"

namespace Bench {

namespace {
// A field of /proc/self/status in kB, or -1.
long StatusKb(const QByteArray& Status, const char* Field) {
  // The colon keeps a longer field name that merely starts with Field from matching.
  const QByteArray Prefix = QByteArray(Field) + ':';
  // "VmHWM:   5124 kB" is cut to "5124 kB", and its first word gives 5124.
  for (const QByteArray& Line : Status.split('\n'))
    if (Line.startsWith(Prefix)) return Line.mid(Prefix.size()).trimmed().split(' ').value(0).toLong();
  return -1;
}
}  // namespace

double CpuMs() {
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  // 1 s and 250000 µs give 1000 + 250 = 1250 ms.
  const auto Ms = [](const timeval& T) { return double(T.tv_sec) * 1e3 + double(T.tv_usec) / 1e3; };
  return Ms(Usage.ru_utime) + Ms(Usage.ru_stime);
}

TResidentKb ResidentKb() {
  QFile File(QStringLiteral("/proc/self/status"));
  if (!File.open(QIODevice::ReadOnly)) return {};
  const QByteArray Status = File.readAll();
  // Filled by position, so the order must stay that of TResidentKb's fields; all four come from
  // one read.
  return {StatusKb(Status, "VmHWM"), StatusKb(Status, "RssAnon"), StatusKb(Status, "RssFile"),
          StatusKb(Status, "RssShmem")};
}

void ResetPeakResident() {
  QFile ClearRefs(QStringLiteral("/proc/self/clear_refs"));
  // Writing 5 sets VmHWM back to the current resident size; if the open fails, the old peak stays.
  if (ClearRefs.open(QIODevice::WriteOnly)) ClearRefs.write("5");
}

}  // namespace Bench
