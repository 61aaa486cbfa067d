// The new-results pop-up's view: a list of history rows and the close button.
#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class ActivitiesResultScreenView : public Framework::BaseComponent {
 public:
  // Editor-set. The row template makes ActivityElementViews.
  Framework::ViewTemplate activityElementViewTemplate;
  Engine::GameObjectHandle activityElementsRoot;
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;

  void SetCtx(std::function<void()> close);
};

}  // namespace Vornek::Quintar::UI
