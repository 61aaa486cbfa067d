// The HUD of a hosted game: the score, the time left (shown only while the game has a
// timer: "h:mm:ss" from an hour on, "m:ss" below) and the pause button.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/games/host/ui/ButtonFeedback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/text/DateTime.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Games::UI {

class GameInfoScreenView : public Framework::BaseComponent {
 public:
  using TimeLeft = std::optional<Framework::TimeSpan>;
  struct Ctx {
    SoundsContent soundsContent;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> gamePaused;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<TimeLeft>> gameOverTimeLeft;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> score;
    std::shared_ptr<CallHapticEvent> callHaptic;
    std::shared_ptr<PlaySoundEvent> playSound;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> scoreText;
  Engine::ComponentHandle<Engine::UI::Text> gameOverTimerText;
  Engine::ComponentHandle<Engine::UI::Button> pauseButton;

  void SetCtx(Ctx ctx);

  static std::string TimeLeftText(Framework::TimeSpan timeLeft);

 protected:
  void OnCreated() override { ReleaseOnDestroy(_ctx); }

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Games::UI
