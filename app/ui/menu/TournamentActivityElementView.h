// One multipass participation as a row of the recent tab: tournament name, date and number,
// the total prize, and either the waiting status (players so far of the room's maximum)
// while the room plays or the player's place once it is over. Its button opens the
// participation's result screen. It refreshes on the tab's update trigger and whenever the
// main screens are shown again.
#pragma once

#include <memory>

#include "app/competition/multipass/MultipassTournamentData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class TournamentActivityElementView : public Framework::BaseComponent {
 public:
  using Participation = Tournaments::MultipassTournamentParticipationDataPtr;

  static constexpr const char* WAITING_PLAYERS_TERM = "TournamentActivity.WaitingPlayers";
  static constexpr const char* YOUR_PLACE_TERM = "TournamentActivity.YourPlace";

  struct Ctx {
    Participation data;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> applicationScreensDisplayState;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> updateElementsTrigger;
    std::shared_ptr<::Rx::IReactiveCommand<Participation>> showParticipationResultScreenCommand;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> titleText;
  Engine::ComponentHandle<Engine::UI::Text> dateText;
  Engine::ComponentHandle<Engine::UI::Text> rewardText;
  Engine::ComponentHandle<Engine::UI::Text> waitingStatusText;
  Engine::GameObjectHandle waitingStatusContainer;
  Engine::GameObjectHandle waitingStatusBackground;
  Engine::ComponentHandle<Engine::UI::Text> completedStatusText;
  Engine::GameObjectHandle completedStatusContainer;
  Engine::GameObjectHandle completedStatusBackground;
  Engine::ComponentHandle<Engine::UI::Button> showResultButton;

  void SetCtx(Ctx ctx);
  const Participation& Data() const { return _ctx.data; }

 protected:
  void OnDestroyed() override;

 private:
  void BindStatusTexts();
  void WriteStatusTexts();
  void Refresh();

  Ctx _ctx;
  ::Rx::CompositeDisposable _texts;
};

}  // namespace Vornek::Quintar::UI
