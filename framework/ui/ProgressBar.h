#pragma once
// A horizontal bar filled by stretching its image: the image's right anchor is the progress
// (0 empty, 1 full), so the bar follows its frame's size.

#include "engine/Component.h"
#include "engine/ui/RectTransform.h"

namespace Vornek::Framework::UI {

class ProgressBar : public Engine::Component {
 public:
  Engine::ComponentHandle<Engine::UI::RectTransform> progressBarImage;  // editor-set
  float state = 0;

  // newState from 0 to 1; the vertical anchor is left as it is.
  void UpdateProgress(float newState);
};

}  // namespace Vornek::Framework::UI
