// A place on the loading screen that shows the player's avatar. The app's avatar image
// view implements it; the loading screen only hands it the sprite store and the avatar key
// once the store exists.
#pragma once

#include <memory>
#include <string>

#include "framework/core/BaseComponent.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar {
class RemoteSpritesStorage;
}

namespace Vornek::Framework {

class LoadingScreenAvatar : public BaseComponent {
 public:
  virtual void BindAvatar(std::shared_ptr<Quintar::RemoteSpritesStorage> spritesStorage,
                          std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> avatarId) = 0;
};

}  // namespace Vornek::Framework
