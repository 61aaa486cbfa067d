// The boot scene's entry component: when the engine starts it, it hands its editor-set
// references to Root::CreateRoot (a second start changes nothing).
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ui/RectTransform.h"
#include "framework/startup/Root.h"

namespace Vornek::Framework {

class LoadingScreenView;

class EnterPoint : public Engine::Component {
 public:
  // Editor-set.
  std::string mainSceneName;
  Engine::ComponentHandle<Engine::UI::RectTransform> undestructableUiRoot;
  Engine::ComponentHandle<LoadingScreenView> loadingScreen;
  std::shared_ptr<IRootHandOver> handOver;

 protected:
  void Start() override;
};

}  // namespace Vornek::Framework
