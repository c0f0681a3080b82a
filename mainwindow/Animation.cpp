// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The animation: "描画" starts a run, each timer tick draws a frame and advances the angle, and
// the end of the run shows the length of the traced path.
#include "CheckedFloat.h"
#include "CheckedInt.h"
#include "Edit.h"
#include "MainFormU.h"
#include "NumberText.h"
#include "Timer.h"
#include "TrackBar.h"
#include "VatriMath.h"

namespace MainFormU {

namespace {
constexpr long double FrameStep = 0.05L;  // radians per tick, added in extended precision
constexpr std::int32_t LengthIntervals = 100000;
}  // namespace

void TFormMain::ButtonDrawClick() {
  if (FImage == nullptr) return;
  DrawStatic();
  Angle = 0;
  Timer->SetEnabled(true);
}

void TFormMain::TimerTimer() {
  try {
    DrawFrame();
    Angle = Platform::ToDouble(Platform::ToExtended(Angle) + FrameStep).Value();
    // Strict: an angle equal to the end is drawn by the next tick.
    if (Angle > TotalAngle) {
      Angle = TotalAngle;
      DrawFrame();
      ArcLength = VatriMath::Simpson(TrochoidSpeed, LengthIntervals, 0, TotalAngle);
      EditNagasa->setText(Platform::FormatFixed4(ArcLength));
      AnnounceLength();
      Timer->SetEnabled(false);
    }
  } catch (...) {
    // The run ends at a failing tick: otherwise every later tick would fail and report again.
    Timer->SetEnabled(false);
    throw;
  }
}

// 2^P milliseconds between frames: 1 ms at the fast end, 1024 ms at the slow end.
void TFormMain::TrackBarHayasaChange() {
  const Platform::TReal Ms = Power(Platform::TReal(2), Platform::TReal(TrackBarHayasa->Position()));
  Timer->SetInterval(Platform::RoundTo<std::uint32_t>(Ms.Value()));
}

}  // namespace MainFormU
