// Moving and scaling the view: the zoom slider.
#include "MainFormU.h"
#include "MyImageU.h"
#include "TrackBar.h"

namespace MainFormU {

// The origin pixel stays, so everything scales about the world origin.
void TFormMain::TrackBarUnitChange() {
  if (FImage == nullptr) return;  // before the first showing there is nothing to scale
  FImage->SetScale(TrackBarUnit->Position());
  UpdateView();
}

}  // namespace MainFormU
