// The two settings panels no screen opens yet: the in-game one (hidden once the game starts)
// and the application one. Each instantiates its view under the UI root and lives until its
// owner disposes it; neither closes itself.
//
//   auto panel = ApplicationSettingsScreenEntity::Create({sounds, asset, uiRoot, haptic, play, soundsOff, hapticsOff});
#pragma once

#include <memory>

#include "app/ui/extras/SettingsScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class SettingsScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    SoundsContent soundsContent;
    Framework::ViewTemplate screenViewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> gameStartedTrigger;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Haptics::HapticTypes>> callHaptic;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Sounds::PlaySoundData>> playSound;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> soundsDisabled;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> hapticsDisabled;
  };

  static std::shared_ptr<SettingsScreenEntity> Create(Ctx ctx);
  SettingsScreenView* View() const { return _view.Get(); }

 private:
  SettingsScreenEntity() = default;
  Engine::ComponentHandle<SettingsScreenView> _view;
};

class ApplicationSettingsScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    SoundsContent soundsContent;
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Haptics::HapticTypes>> callHaptic;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Sounds::PlaySoundData>> playSound;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> soundsDisabled;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> hapticsDisabled;
  };

  static std::shared_ptr<ApplicationSettingsScreenEntity> Create(Ctx ctx);
  ApplicationSettingsScreenView* View() const { return _view.Get(); }

 private:
  ApplicationSettingsScreenEntity() = default;
  Engine::ComponentHandle<ApplicationSettingsScreenView> _view;
};

}  // namespace Vornek::Quintar::UI
