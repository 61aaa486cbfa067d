// The sound and haptics toggles both settings panels share: each state image pair follows
// its flag (the enabled image while the flag is false), and a press plays the button click
// with a light haptic, then inverts the flag.
#pragma once

#include <memory>

#include "app/profile/haptics/HapticTypes.h"
#include "app/profile/settings/SoundsContent.h"
#include "app/profile/sounds/PlaySoundData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveEvent.h"
#include "rx/AddTo.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class SettingsTogglesView : public Framework::BaseComponent {
 public:
  struct Ctx {
    SoundsContent soundsContent;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Haptics::HapticTypes>> callHaptic;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Sounds::PlaySoundData>> playSound;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> soundsDisabled;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> hapticsDisabled;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> switchSoundState;
  Engine::ComponentHandle<Engine::UI::Button> switchHapticsState;
  Engine::ComponentHandle<Engine::UI::Image> soundEnabledState;
  Engine::ComponentHandle<Engine::UI::Image> soundDisabledState;
  Engine::ComponentHandle<Engine::UI::Image> hapticsEnabledState;
  Engine::ComponentHandle<Engine::UI::Image> hapticsDisabledState;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void Toggle(::Rx::ReactiveProperty<bool>& flag);

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
