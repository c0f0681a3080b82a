// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// A program that keeps a file in use: opens it shared with nobody, says "held" on its output, and
// keeps it open until its input ends. The uninstaller meets such a file where another program (a
// virus scanner, an editor) has one of the program's files open (WineRunningTest.py).
//   hold_file.exe FILE
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <cstdio>

int main() {
  int Count = 0;
  wchar_t** Arguments = CommandLineToArgvW(GetCommandLineW(), &Count);
  if (Arguments == nullptr || Count != 2) {
    std::fputs("usage: hold_file.exe FILE\n", stderr);
    return 2;
  }
  HANDLE File =
      CreateFileW(Arguments[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "cannot open the file: error %lu\n", GetLastError());
    return 1;
  }
  std::puts("held");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  CloseHandle(File);
  return 0;
}
