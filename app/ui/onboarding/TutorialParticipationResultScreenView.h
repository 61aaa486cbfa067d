// The tutorial tournament's result: the top three on pedestals, rows for the next places,
// the full ranking on demand, a button that plays the first real tournament for free and a
// close button. The entity fills the pedestals and rows; the view binds its buttons.
#pragma once

#include <memory>
#include <vector>

#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/profile/data/TutorialTournamentData.h"
#include "app/ui/results/RoundLeaderboardElementView.h"
#include "app/ui/results/RoundLeaderboardPedestalElementView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class TutorialParticipationResultScreenView : public Framework::BaseComponent {
 public:
  using PlayCommand = ::Rx::IReactiveCommand<Tournaments::PlayMultipassTournamentGameDataPtr>;
  struct Ctx {
    std::shared_ptr<const Data::TutorialTournamentParticipationData> tutorialParticipationData;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Tournaments::MultipassTournamentDataPtr>> combinedTournament;
    std::shared_ptr<PlayCommand> playNewParticipationCommand;
    std::shared_ptr<::Rx::IReactiveCommand<::Rx::Unit>> closeScreenCommand;
    std::shared_ptr<::Rx::IReactiveCommand<::Rx::Unit>> showLeaderboardScreenCommand;
  };

  static constexpr const char* FREE_PLAY_SOURCE = "tutorial";

  // Editor-set.
  Framework::ViewTemplate leaderboardScreenView;                                            // the full ranking
  std::vector<Engine::ComponentHandle<RoundLeaderboardPedestalElementView>> pedestalViews;  // index = place - 1
  Engine::ComponentHandle<Engine::UI::Button> showFullLeaderboardButton;
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;
  Engine::ComponentHandle<Engine::UI::Button> playNewParticipationFreeButton;
  Engine::GameObjectHandle leaderboardHeaderContainer;
  Framework::ViewTemplate leaderboardElementViewTemplate;  // a RoundLeaderboardElementView
  Engine::ComponentHandle<Engine::UI::RectTransform> leaderboardElementsRoot;

  const Framework::ViewTemplate& LeaderboardScreenView() const { return leaderboardScreenView; }
  const std::vector<Engine::ComponentHandle<RoundLeaderboardPedestalElementView>>& PedestalViews() const {
    return pedestalViews;
  }
  const Framework::ViewTemplate& LeaderboardElementViewTemplate() const { return leaderboardElementViewTemplate; }
  Engine::UI::RectTransform* LeaderboardElementsRoot() const { return leaderboardElementsRoot.Get(); }

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
