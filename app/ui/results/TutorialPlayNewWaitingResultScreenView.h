// The waiting screen's second tutorial pop-up: suggests playing another game while the room
// fills, with its own play-again button (shown once the first tutorial is done and the
// active tournament is enabled); its content appears after a short delay.
#pragma once

#include <memory>

#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/ui/tournaments/StartTournamentGameContext.h"
#include "app/ui/tournaments/TournamentPlayButtonView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class TutorialPlayNewWaitingResultScreenView : public Framework::BaseComponent {
 public:
  static constexpr const char* PLAY_SOURCE = "combined_tour_waiting_result";

  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Tournaments::MultipassTournamentDataPtr>> combinedTournament;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Tournaments::PlayMultipassTournamentGameDataPtr>>
        lastPlayTournamentGameData;
    std::shared_ptr<::Rx::ReactiveCommand<StartTournamentGameContext>> playLastTournamentGameCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> waitingScreenTutorialSave;
  };

  // Editor-set.
  Engine::GameObjectHandle content;
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;
  Engine::ComponentHandle<TournamentPlayButtonView> playNewParticipationButton;
  float showContentDelay = 0.5f;  // seconds

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
