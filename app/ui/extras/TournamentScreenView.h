// A round-based tournament: one row per round, and three play buttons (first round, next
// round, retry) that all ask to play the tournament. The cost texts show the current round's
// entry cost in tickets once a current round is set.
#pragma once

#include <memory>
#include <vector>

#include "app/profile/data/TournamentData.h"
#include "app/ui/extras/TournamentRoundView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/Disposable.h"

namespace Vornek::Quintar::UI {

class TournamentScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::shared_ptr<Data::TournamentData> tournamentData;
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::shared_ptr<Data::TournamentData>>> playTournamentGameEvent;
  };

  // Editor-set.
  Engine::GameObjectHandle roundViewsRoot;
  Framework::ViewTemplate roundViewTemplate;  // the row's prefab, one instance per round
  Engine::ComponentHandle<Engine::UI::Button> playFirstRoundButton;
  Engine::ComponentHandle<Engine::UI::Button> continueNextRoundButton;
  Engine::ComponentHandle<Engine::UI::Button> retryCurrentRoundButton;
  Engine::ComponentHandle<Engine::UI::Button> showRoundLeaderboardButton;  // not bound
  Engine::ComponentHandle<Engine::UI::Text> playFirstRoundCostText;
  Engine::ComponentHandle<Engine::UI::Text> continueNextRoundCostText;
  Engine::ComponentHandle<Engine::UI::Text> retryRoundCostText;

  void SetCtx(Ctx ctx);
  // The cost texts follow the round; a round-state subscription held so far ends.
  void OnCurrentRoundChanged(const std::shared_ptr<Data::RoundData>& round);
  const std::vector<TournamentRoundView*>& RoundViews() const { return _roundViews; }

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
  ::Rx::DisposablePtr roundStateChangeSubscription;
  std::vector<TournamentRoundView*> _roundViews;
};

}  // namespace Vornek::Quintar::UI
