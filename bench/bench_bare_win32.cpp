// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// A bare Win32 window, maximised, with nothing in it and no Qt, timed as bench_bare_qt and
// bench_window are: from the start of main to the end of its first WM_PAINT, then its CPU time
// over 2 s with nothing to do. Under Wine this is what Wine itself costs.
//
// Prints "startup_ms MS" and "idle_cpu_ms MS".
#include <windows.h>

#include <chrono>
#include <cstdio>

#include "ProcessUsage.h"

namespace {

using Clock = std::chrono::steady_clock;

bool Painted = false;

LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case WM_PAINT: {
      PAINTSTRUCT Paint;
      const HDC Dc = BeginPaint(Window, &Paint);
      FillRect(Dc, &Paint.rcPaint, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
      EndPaint(Window, &Paint);
      Painted = true;
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(Window, Message, WParam, LParam);
  }
}

// Handles messages as they come, sleeping in between, until Done() or Ms have passed.
template <typename TDone>
void Pump(int Ms, TDone Done) {
  const Clock::time_point Deadline = Clock::now() + std::chrono::milliseconds(Ms);
  while (!Done()) {
    const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - Clock::now()).count();
    if (Left <= 0) return;
    MsgWaitForMultipleObjectsEx(0, nullptr, DWORD(Left), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    MSG Message;
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&Message);
      DispatchMessageW(&Message);
    }
  }
}

}  // namespace

int main() {
  const Clock::time_point MainStart = Clock::now();
  const HINSTANCE Instance = GetModuleHandleW(nullptr);
  WNDCLASSW Class{};
  Class.lpfnWndProc = WindowProc;
  Class.hInstance = Instance;
  Class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  Class.lpszClassName = L"bench_bare_win32";
  if (RegisterClassW(&Class) == 0) return 1;
  const HWND Window = CreateWindowExW(0, Class.lpszClassName, L"bench_bare_win32", WS_OVERLAPPEDWINDOW,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                                      nullptr, Instance, nullptr);
  if (Window == nullptr) return 1;
  ShowWindow(Window, SW_SHOWMAXIMIZED);

  Pump(10000, [] { return Painted; });
  if (!Painted) {
    std::fprintf(stderr, "bench_bare_win32: the window was never painted\n");
    return 1;
  }
  std::printf("startup_ms %.1f\n", std::chrono::duration<double, std::milli>(Clock::now() - MainStart).count());

  const auto Never = [] { return false; };
  Pump(1000, Never);
  const double CpuBefore = Bench::CpuMs();
  Pump(2000, Never);
  std::printf("idle_cpu_ms %.2f\n", Bench::CpuMs() - CpuBefore);
  std::fflush(stdout);
  DestroyWindow(Window);
  return 0;
}
