// One row of the entry options: the prize pool, the entry price (or the free entry), the
// medals multiplier and the room size; its play button chooses the row, and while the row is
// locked the other play button opens the lock pop-up instead.
#pragma once

#include <memory>

#include "app/ui/tournaments/TournamentEntryOptionData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class TournamentEntryOptionView : public Framework::BaseComponent {
 public:
  static constexpr const char* PLAYERS_TERM = "StartOptions.Players";

  struct Ctx {
    TournamentEntryOptionData entryCostOption;
    std::shared_ptr<::Rx::ReactiveCommand<TournamentEntryOptionData>> playWithOptionCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> showLockScreenCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> showHowToPlayScreenCommand;
  };

  // Editor-set.
  Engine::GameObjectHandle unlockedState;
  Engine::GameObjectHandle lockedState;
  Engine::ComponentHandle<Engine::UI::Text> freeEntryText;
  Engine::ComponentHandle<Engine::UI::Text> payedEntryText;
  Engine::ComponentHandle<Engine::UI::Text> rewardText;
  Engine::ComponentHandle<Engine::UI::Text> rewardShadowText;
  Engine::ComponentHandle<Engine::UI::Text> medalsMultiplayerText;
  Engine::ComponentHandle<Engine::UI::Text> participantCountText;
  Engine::ComponentHandle<Engine::UI::Button> enabledPlayButton;
  Engine::ComponentHandle<Engine::UI::Button> disabledPlayButton;
  Engine::ComponentHandle<Engine::UI::Button> showHowToPlayButton;

  void SetCtx(Ctx ctx);
  void SetLocked(bool locked);
  const Ctx& GetCtx() const { return _ctx; }

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
