// The animation: the speed slider and the timer.
#include "CheckedFloat.h"
#include "CheckedInt.h"
#include "MainFormU.h"
#include "Timer.h"
#include "TrackBar.h"

namespace MainFormU {

// 2^P milliseconds between frames: 1 ms at the fast end, 1024 ms at the slow end.
void TFormMain::TrackBarHayasaChange() {
  const Platform::TReal Ms = Power(Platform::TReal(2), Platform::TReal(TrackBarHayasa->Position()));
  Timer->SetInterval(Platform::RoundTo<std::uint32_t>(Ms.Value()));
}

}  // namespace MainFormU
