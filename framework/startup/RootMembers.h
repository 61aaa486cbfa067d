// The reactive members the root creates once and shares for the whole run, and the seam
// through which the app's own parts take over (IRootHandOver). The framework only passes
// the sprite store through, so it names the app's type without knowing it.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/startup/AppMetadata.h"
#include "framework/startup/LoadingScreenType.h"
#include "framework/startup/StartupSettings.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar {
class RemoteSpritesStorage;
}

namespace Vornek::Framework {

class MainSceneView;
class Root;

struct RootMembers {
  Quintar::Data::AppMetadata appMetadata;
  std::shared_ptr<::Rx::ReactiveProperty<AbsoluteUrlData>> absoluteUrl;
  std::shared_ptr<::Rx::ReactiveProperty<StartupSettings>> startupSettings;
  std::shared_ptr<Rx::ReactiveTrigger> showLoadingScreen;
  std::shared_ptr<Rx::ReactiveTrigger> hideLoadingScreen;
  std::shared_ptr<Rx::ReactiveEvent<LoadingScreenType>> setLoadingScreenType;
  // Empty until the main scene has loaded.
  std::shared_ptr<::Rx::ReactiveProperty<std::shared_ptr<Quintar::RemoteSpritesStorage>>> spritesStorage;
  // The player's avatar key; empty until the profile sets it.
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> profileAvatarImage;
  std::shared_ptr<Rx::ReactiveEvent<std::string>> consoleCommandEvent;
  Engine::ComponentHandle<Engine::UI::RectTransform> undestructableUiRoot;
};

// The app's half of start-up. Everything it creates it registers with the root
// (root.AddUnsafe / root.AttachComponent), which keeps it for the life of the process.
class IRootHandOver {
 public:
  virtual ~IRootHandOver() = default;
  // At boot, right after the launch URL is recorded: deep-link listener, URL parser,
  // statistics overlay.
  virtual void CreateBootObjects(Root& root, const RootMembers& members) = 0;
  // After the main scene passed its checks: sprite store, console, and last the profile.
  // An exception here is not caught: it ends start-up and reaches the log.
  virtual void CreateSceneObjects(Root& root, const RootMembers& members, MainSceneView& mainScene) = 0;
};

}  // namespace Vornek::Framework
