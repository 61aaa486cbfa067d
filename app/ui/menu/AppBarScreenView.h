// The main menu's top bar: avatar (opens the profile settings), token balance with the
// shop button, and the activity bell with its badge of new results.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/profile/data/ShowScreenCtx.h"
#include "app/ui/menu/AvatarView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

// The parts set in the editor are checked for null before use, so a layout may leave some of them
// out.
class AppBarScreenView : public Framework::BaseComponent {
 public:
  // Goes into the ShowScreenCtx that a click on the shop button passes to openShopScreenCommand.
  static constexpr const char* SHOP_SOURCE = "combined_main";

  // Members may be null: a null property is not subscribed to, and a null command leaves its
  // button without effect.
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<int32_t>> newActivitiesCount;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<double>> tokens;
    std::shared_ptr<::Rx::ReactiveCommand<>> openNotificationsScreenCommand;
    std::shared_ptr<::Rx::ReactiveCommand<UI::ShowScreenCtx>> openShopScreenCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> openProfileSettingsScreenCommand;
  };

  // Editor-set.
  Engine::GameObjectHandle newActivitiesCountContainer;
  Engine::ComponentHandle<Engine::UI::Text> newActivitiesCountText;
  Engine::ComponentHandle<Engine::UI::Button> openNotificationsScreenButton;
  Engine::GameObjectHandle emptyNotificationsContainer;
  Engine::GameObjectHandle notEmptyNotificationsContainer;
  // Not bound by SetCtx: AppBarScreenEntity gives it the sprite store and the avatar key while
  // opening the bar.
  Engine::ComponentHandle<AvatarView> avatarView;
  Engine::ComponentHandle<Engine::UI::Text> tokensText;
  Engine::ComponentHandle<Engine::UI::Button> openShopButton;
  Engine::ComponentHandle<Engine::UI::Button> openProfileSettingsButton;

  // Call once per view, as each call adds its own click handlers and subscriptions.
  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void ShowNewActivitiesCount(int32_t count);

  // Kept after SetCtx because the click handlers look up their commands here.
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
