// An avatar image: follows an avatar key and shows the sprite store's picture for it. A new
// key cancels the load still pending, so two quick changes show only the second picture; a
// failed load leaves the image as it was. SetCtx may be called again to rebind.
#pragma once

#include <memory>
#include <string>

#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "engine/ui/Image.h"
#include "framework/core/Awaiter.h"
#include "framework/startup/LoadingScreenAvatar.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class AvatarView : public Framework::LoadingScreenAvatar {
 public:
  struct Ctx {
    std::shared_ptr<RemoteSpritesStorage> spritesStorage;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> avatarImage;
  };

  Engine::ComponentHandle<Engine::UI::Image> avatarImage;  // editor-set

  void SetCtx(Ctx ctx);
  void BindAvatar(std::shared_ptr<RemoteSpritesStorage> spritesStorage,
                  std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> avatarId) override {
    SetCtx({std::move(spritesStorage), std::move(avatarId)});
  }

 protected:
  void OnDestroyed() override;

 private:
  void ShowKey(const std::string& key);
  void DisposePendingLoad();

  Ctx _ctx;
  std::shared_ptr<::Rx::CompositeDisposable> compositeDisposable;
  Framework::Async::AwaiterPtr<SpritePtr> spriteAwaitingOperation;
};

}  // namespace Vornek::Quintar::UI
