// The result of one round: a win view with the first three places and a lose view with the
// first three and the player's own. The views take the round and show nothing of it yet;
// each place row shows a place, a name and a score.
#pragma once

#include <memory>

#include "app/profile/data/LeaderboardUserData.h"
#include "app/profile/data/TournamentData.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class RoundPlacementView : public Framework::BaseComponent {
 public:
  struct Ctx {
    Data::LeaderboardUserData placementData;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> placeText;
  Engine::ComponentHandle<Engine::UI::Text> userNameText;
  Engine::ComponentHandle<Engine::UI::Text> scoreText;

  void SetCtx(const Ctx& ctx);
};

class RoundWinResultView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::ComponentHandle<RoundPlacementView> firstPlacementView;
  Engine::ComponentHandle<RoundPlacementView> secondPlacementView;
  Engine::ComponentHandle<RoundPlacementView> thirdPlacementView;

  void SetCtx(const std::shared_ptr<Data::RoundData>&) {}
};

class RoundLoseResultView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::ComponentHandle<RoundPlacementView> firstPlacementView;
  Engine::ComponentHandle<RoundPlacementView> secondPlacementView;
  Engine::ComponentHandle<RoundPlacementView> thirdPlacementView;
  Engine::ComponentHandle<RoundPlacementView> ownPlacementView;

  void SetCtx(const std::shared_ptr<Data::RoundData>&) {}
};

class RoundResultScreenView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::ComponentHandle<RoundWinResultView> roundWinResultView;
  Engine::ComponentHandle<RoundLoseResultView> roundLoseResultView;
};

// Only instantiates and attaches its view; it lives until its owner disposes it.
class RoundResultScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<Data::RoundData> roundData;
  };

  static std::shared_ptr<RoundResultScreenEntity> Create(Ctx ctx);
  RoundResultScreenView* View() const { return _view.Get(); }

 private:
  RoundResultScreenEntity() = default;
  Engine::ComponentHandle<RoundResultScreenView> _view;
};

}  // namespace Vornek::Quintar::UI
