// The participation screen while the room is still open: every seat of the room (taken ones
// with the player, free ones with their prize), the player's header with the best score, the
// number of players still missing, and the play-again button once the waiting tutorial is
// done. The entity fills the rows; SetCtx binds the rest.
#pragma once

#include <memory>

#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/ui/menu/AvatarView.h"
#include "app/ui/results/TutorialPlayNewWaitingResultScreenView.h"
#include "app/ui/results/TutorialWaitingResultScreenView.h"
#include "app/ui/tournaments/StartTournamentGameContext.h"
#include "app/ui/tournaments/TournamentPlayButtonView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class ParticipationResultWaitingScreenView : public Framework::BaseComponent {
 public:
  static constexpr const char* WAITING_PLAYERS_TERM = "TournamentWaiting.WaitingPlayers";
  static constexpr const char* PLAY_SOURCE = "combined_tour_waiting_result";

  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Tournaments::MultipassTournamentDataPtr>> combinedTournament;
    Tournaments::MultipassTournamentParticipationDataPtr data;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Tournaments::PlayMultipassTournamentGameDataPtr>>
        lastPlayTournamentGameData;
    std::shared_ptr<::Rx::ReactiveCommand<StartTournamentGameContext>> playLastTournamentGameCommand;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> waitingScreenTutorialSave;
    std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;
  Engine::ComponentHandle<Engine::UI::Text> waitingPlayersText;
  Engine::ComponentHandle<TournamentPlayButtonView> playNewParticipationButton;
  Framework::ViewTemplate leaderboardElementViewTemplate;        // DetailedParticipationLeaderboardElementView
  Framework::ViewTemplate emptyLeaderboardElementViewTemplate;   // EmptyParticipationLeaderboardElementView
  Framework::ViewTemplate playerLeaderboardElementViewTemplate;  // PlayerParticipationLeaderboardElementView
  Engine::GameObjectHandle leaderboardElementsRoot;              // the scrolling list's content
  Engine::GameObjectHandle playerLeaderboardElementsRoot;        // where the sticky own rows move
  Engine::ComponentHandle<AvatarView> playerAvatarHeader;
  Engine::ComponentHandle<Engine::UI::Text> playerNicknameHeaderText;
  Engine::ComponentHandle<Engine::UI::Text> playerScoreHeaderText;
  Engine::ComponentHandle<TutorialWaitingResultScreenView> tutorialWaitingResultScreenView;
  Engine::ComponentHandle<TutorialPlayNewWaitingResultScreenView> tutorialPlayNewWaitingResultScreenView;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
