// One avatar to choose on profile edit and on the onboarding's create-profile screen: shows
// the avatar's picture, a frame while it is the chosen one, and chooses it when clicked.
// The buttons of one screen share `newAvatarImage`. A picture still loading when the button
// goes is dropped.
#pragma once

#include <memory>
#include <string>

#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Awaiter.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class SelectAvatarButtonView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<RemoteSpritesStorage> spritesStorage;
    std::string avatarImage;                                              // this button's avatar key
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> newAvatarImage;  // the chosen key
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Image> avatarImage;
  Engine::ComponentHandle<Engine::UI::RectTransform> selectedFrame;
  Engine::ComponentHandle<Engine::UI::Button> button;

  void SetCtx(Ctx ctx);
  // Starts loading the picture of `key` (a load still pending is dropped).
  void SetAvatarImage(const std::string& key);
  bool IsLoading() const { return spriteAwaitingOperation != nullptr; }

 protected:
  void OnDestroyed() override;

 private:
  void DisposePendingLoad();

  Ctx _ctx;
  Framework::Async::AwaiterPtr<SpritePtr> spriteAwaitingOperation;
};

}  // namespace Vornek::Quintar::UI
