// One avatar to choose on the create-profile screen: shows the key's picture, its selection
// frame while the chosen key is its own, and chooses its key when pressed.
#pragma once

#include <memory>
#include <string>

#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/ui/menu/AvatarView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class AvatarChoiceButtonView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<RemoteSpritesStorage> spritesStorage;
    std::string avatarKey;
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> selectedAvatarKey;
  };

  // Editor-set.
  Engine::ComponentHandle<AvatarView> avatarView;
  Engine::GameObjectHandle selectionFrame;
  Engine::ComponentHandle<Engine::UI::Button> button;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> _ownKey;
};

}  // namespace Vornek::Quintar::UI
