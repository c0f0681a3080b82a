// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include <windows.h>

#include "ProcessUsage.h"

namespace Bench {

double CpuMs() {
  FILETIME Created{}, Exited{}, Kernel{}, User{};
  if (!GetProcessTimes(GetCurrentProcess(), &Created, &Exited, &Kernel, &User)) return 0;
  // In units of 100 ns.
  const auto Ms = [](const FILETIME& T) {
    return double((static_cast<unsigned long long>(T.dwHighDateTime) << 32) | T.dwLowDateTime) / 1e4;
  };
  return Ms(Kernel) + Ms(User);
}

// Windows keeps a peak working set that cannot be reset, and does not split it by kind the way the
// Linux figures are: none is reported.
TResidentKb ResidentKb() { return {}; }

void ResetPeakResident() {}

}  // namespace Bench
