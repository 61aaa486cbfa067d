/*
 * Stores the progress and moves the image's right anchor to it, when an image is set.
 */
#include "framework/ui/ProgressBar.h"

namespace Vornek::Framework::UI {

void ProgressBar::UpdateProgress(float newState) {
  state = newState;
  if (auto* image = progressBarImage.Get()) {
    auto anchorMax = image->AnchorMax();
    anchorMax.x = newState;
    image->SetAnchorMax(anchorMax);
  }
}

}  // namespace Vornek::Framework::UI
