// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// What the benchmarks read of their own process from the system: CPU time and resident memory.
// Each system has a source file of its own.
#pragma once

namespace Bench {

// User and system CPU time of this process so far, in milliseconds.
double CpuMs();

// The resident memory of this process, in kB, or -1 where the system does not tell it.
struct TResidentKb {
  long Peak = -1;   // the peak since the last ResetPeakResident
  long Anon = -1;   // heap and the bitmaps in it
  long File = -1;   // mapped files: libraries, fonts
  long Shmem = -1;  // shared memory: the X backing store
};
TResidentKb ResidentKb();

// Lets the peak resident size start again from the current one, where the system allows it.
void ResetPeakResident();

}  // namespace Bench
