// The participation screen once the room is closed: the top three on pedestals, up to six
// entries in all with the player's among them (the entity fills them), the header of the
// list when more than three played, the button to the full room leaderboard when more than
// six did, and the play-again button.
#pragma once

#include <memory>
#include <vector>

#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/ui/results/RoundLeaderboardPedestalElementView.h"
#include "app/ui/tournaments/StartTournamentGameContext.h"
#include "app/ui/tournaments/TournamentPlayButtonView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class ParticipationResultScreenView : public Framework::BaseComponent {
 public:
  static constexpr const char* PLAY_SOURCE = "combined_tour_result";

  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Tournaments::MultipassTournamentDataPtr>> combinedTournament;
    Tournaments::MultipassTournamentParticipationDataPtr data;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Tournaments::PlayMultipassTournamentGameDataPtr>>
        lastPlayTournamentGameData;
    std::shared_ptr<::Rx::ReactiveCommand<StartTournamentGameContext>> playTournamentGameCommand;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> waitingScreenTutorialSave;
    std::shared_ptr<::Rx::ReactiveCommand<>> showLeaderboardScreenCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
  };

  // Editor-set.
  Framework::ViewTemplate leaderboardScreenView;  // the room leaderboard (ParticipationLeaderboardScreenView)
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;
  std::vector<Engine::ComponentHandle<RoundLeaderboardPedestalElementView>> pedestalViews;  // places 1-3
  Engine::ComponentHandle<Engine::UI::Button> showFullLeaderboardButton;
  Engine::ComponentHandle<TournamentPlayButtonView> playNewParticipationButton;
  Engine::GameObjectHandle leaderboardHeaderContainer;
  Framework::ViewTemplate leaderboardElementViewTemplate;  // RoundLeaderboardElementView
  Engine::GameObjectHandle leaderboardElementsRoot;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
