// The pause screen, visible exactly while the game is paused: the score, the free pauses
// left or, once none is left, what the next pause costs (both localized, following the
// language), the sound and haptics switches, continue and exit (which ends the game with
// isForceExit true). Every button gives its feedback first, with the settings as they were.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/games/host/ui/ButtonFeedback.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Games::UI {

class GamePauseScreenView : public Framework::BaseComponent {
 public:
  static constexpr const char* FreePauseTerm = "GamePause.FreePauseCount";
  static constexpr const char* NextPauseCostTerm = "GamePause.NextPauseCost";

  struct Ctx {
    SoundsContent soundsContent;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> score;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint16_t>> freePausesLeft;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> scorePenalty;
    std::shared_ptr<CallHapticEvent> callHaptic;
    std::shared_ptr<PlaySoundEvent> playSound;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> soundsDisabled;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> hapticsDisabled;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> gamePaused;
    std::function<void(bool)> exitGame;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> freePausesText;
  Engine::ComponentHandle<Engine::UI::Text> scorePenaltyText;
  Engine::ComponentHandle<Engine::UI::Text> scoreText;
  Engine::ComponentHandle<Engine::UI::Button> continueButton;
  Engine::ComponentHandle<Engine::UI::Button> exitButton;
  Engine::ComponentHandle<Engine::UI::Button> switchSoundState;
  Engine::ComponentHandle<Engine::UI::Button> switchHapticsState;
  Engine::GameObjectHandle soundEnabledState;
  Engine::GameObjectHandle soundDisabledState;
  Engine::GameObjectHandle hapticsEnabledState;
  Engine::GameObjectHandle hapticsDisabledState;

  void SetCtx(Ctx ctx);

 protected:
  void OnCreated() override { ReleaseOnDestroy(_ctx); }

 private:
  void Feedback() const { GiveButtonFeedback(_ctx.soundsContent, _ctx.callHaptic, _ctx.playSound); }
  void BindTexts();
  void BindSwitch(const Engine::ComponentHandle<Engine::UI::Button>& button,
                  const std::shared_ptr<::Rx::ReactiveProperty<bool>>& disabled, const Engine::GameObjectHandle& enabledImage,
                  const Engine::GameObjectHandle& disabledImage);
  void OnClick(const Engine::ComponentHandle<Engine::UI::Button>& button, std::function<void()> action);

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Games::UI
