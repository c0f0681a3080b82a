// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// A bare Win32 window, maximised, with nothing in it and no Qt, timed as bench_bare_qt and
// bench_window are: from the start of main to the end of its first WM_PAINT, then its CPU time
// over 2 s with nothing to do; then the ms per tick over 2 s of a periodic 1 ms multimedia timer,
// the system's timer that a precise 1 ms QTimer runs on, and the ms per signal over 2 s of a
// periodic 1 ms high-resolution waitable timer, the one the program's timer waits on, waited on
// with the window's messages. Under Wine this is what Wine itself costs and gives.
//
// Prints "startup_ms MS", "idle_cpu_ms MS", "timer_1ms_per_tick_ms MS" and
// "waitable_timer_1ms_per_signal_ms MS" (none where Windows has no high-resolution timer).
#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

#include <atomic>
#include <chrono>
#include <cstdio>

#include "ProcessUsage.h"

namespace {

using Clock = std::chrono::steady_clock;

bool Painted = false;
std::atomic<int> Ticks{0};

void CALLBACK OnTick(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) { ++Ticks; }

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

// Handles messages as they come, sleeping in between, until Done() or Ms have passed; counts the
// times that Handle (if any) is signalled meanwhile.
template <typename TDone>
int Pump(int Ms, TDone Done, HANDLE Handle = nullptr) {
  const Clock::time_point Deadline = Clock::now() + std::chrono::milliseconds(Ms);
  int Signals = 0;
  while (!Done()) {
    const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - Clock::now()).count();
    if (Left <= 0) return Signals;
    if (MsgWaitForMultipleObjectsEx(Handle != nullptr ? 1 : 0, Handle != nullptr ? &Handle : nullptr,
                                    DWORD(Left), QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0 &&
        Handle != nullptr)
      ++Signals;
    MSG Message;
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&Message);
      DispatchMessageW(&Message);
    }
  }
  return Signals;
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

  const Clock::time_point TimerStart = Clock::now();
  const MMRESULT Timer = timeSetEvent(1, 1, OnTick, 0, TIME_CALLBACK_FUNCTION | TIME_PERIODIC | TIME_KILL_SYNCHRONOUS);
  if (Timer != 0) {
    Pump(2000, Never);
    timeKillEvent(Timer);
    const double Ms = std::chrono::duration<double, std::milli>(Clock::now() - TimerStart).count();
    std::printf("timer_1ms_per_tick_ms %.4f\n", Ticks > 0 ? Ms / Ticks : -1.0);
  }

  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, which MinGW's headers do not name.
  if (const HANDLE Waitable = CreateWaitableTimerExW(nullptr, nullptr, 0x00000002, TIMER_ALL_ACCESS)) {
    LARGE_INTEGER Due;
    Due.QuadPart = -10000;  // 1 ms from now, in 100 ns units
    const Clock::time_point WaitableStart = Clock::now();
    if (SetWaitableTimer(Waitable, &Due, 1, nullptr, nullptr, FALSE)) {
      const int Signals = Pump(2000, Never, Waitable);
      CancelWaitableTimer(Waitable);
      const double Ms = std::chrono::duration<double, std::milli>(Clock::now() - WaitableStart).count();
      std::printf("waitable_timer_1ms_per_signal_ms %.4f\n", Signals > 0 ? Ms / Signals : -1.0);
    }
    CloseHandle(Waitable);
  }
  std::fflush(stdout);
  DestroyWindow(Window);
  return 0;
}
