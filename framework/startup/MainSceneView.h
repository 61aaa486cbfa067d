// The main scene's entry view: the asset registry and the UI root under which the app's
// screens are built. The root checks both before it hands over to the app.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar {
class ContentStorage;
}

namespace Vornek::Framework {

class MainSceneView : public BaseComponent {
 public:
  // Editor-set.
  std::shared_ptr<const Quintar::ContentStorage> contentStorage;
  Engine::ComponentHandle<Engine::UI::RectTransform> uiRoot;

  const std::shared_ptr<const Quintar::ContentStorage>& ContentStorage() const { return contentStorage; }
  Engine::UI::RectTransform* UiRoot() const { return uiRoot.Get(); }
};

}  // namespace Vornek::Framework
