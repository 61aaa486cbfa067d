// The how-to-play pop-up: a tournament's or league's prize table, one row per place range,
// with the win message naming how many places win tokens. It closes itself (its close
// button disposes it); its creator may hold it or own it and dispose it earlier.
//   auto screen = HowToPlayScreenEntity::Create({template, root, tournament->placementsRewards,
//                                                PrizeTable::TokenPlaceCount(tournament->placementsRewards)});
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/profile/data/RewardData.h"
#include "app/ui/tournaments/HowToPlayScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class HowToPlayScreenEntity : public Framework::BaseDisposable {
 public:
  static constexpr const char* TOURNAMENT_WIN_MESSAGE_TERM = "Tournament.WinMessage";

  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::vector<Data::PlacementsRewardData> placementsRewards;
    uint32_t lastRewardPlace = 0;
  };

  static std::shared_ptr<HowToPlayScreenEntity> Create(Ctx ctx);
  // Closes `open` and opens the prize table of `tournament` in its place (an empty table
  // without one), as the tournament screens do on every how-to-play tap.
  static void Reopen(std::shared_ptr<HowToPlayScreenEntity>& open, const Framework::ViewTemplate& viewAsset,
                     const Engine::GameObjectHandle& uiRoot, const Tournaments::MultipassTournamentDataPtr& tournament);
  HowToPlayScreenView* View() const { return _view.Get(); }

 private:
  explicit HowToPlayScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}

  Ctx _ctx;
  std::shared_ptr<::Rx::ReactiveCommand<>> closeCommand;
  Engine::ComponentHandle<HowToPlayScreenView> _view;
};

}  // namespace Vornek::Quintar::UI
