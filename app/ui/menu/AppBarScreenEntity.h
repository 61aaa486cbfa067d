// Builds the main menu's top bar under the menu's bar root and binds it to the profile's
// avatar, balance and new-results count and to the menu's open commands.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/ui/menu/AppBarScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class AppBarScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<RemoteSpritesStorage> spritesStorage;
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<int32_t>> newActivitiesCount;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> avatarImage;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<double>> tokens;
    std::shared_ptr<::Rx::ReactiveCommand<>> openNotificationsScreenCommand;
    std::shared_ptr<::Rx::ReactiveCommand<UI::ShowScreenCtx>> openShopScreenCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> openProfileSettingsScreenCommand;
  };

  static std::shared_ptr<AppBarScreenEntity> Create(Ctx ctx);
  AppBarScreenView* View() const { return _view.Get(); }

 private:
  explicit AppBarScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}

  Ctx _ctx;
  Engine::ComponentHandle<AppBarScreenView> _view;
};

}  // namespace Vornek::Quintar::UI
