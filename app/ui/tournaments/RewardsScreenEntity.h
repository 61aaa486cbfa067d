// The prize-table pop-up of a tournament or a league: places 1 to 3 on the pedestals, the
// rest of each range as one row. The screen hub opens it (the tournament's or the league's
// template) and it closes itself. The table is expected to start at place index 0 with
// ranges that follow each other; a range past the pedestals' places only makes rows.
#pragma once

#include <memory>
#include <vector>

#include "app/profile/data/RewardData.h"
#include "app/ui/tournaments/RewardsScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class RewardsScreenEntity : public Framework::BaseDisposable {
 public:
  static constexpr uint32_t PEDESTAL_PLACES = 3;

  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::vector<Data::PlacementsRewardData> placementsRewards;
  };

  static std::shared_ptr<RewardsScreenEntity> Create(Ctx ctx);
  RewardsScreenView* View() const { return _view.Get(); }

 private:
  explicit RewardsScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Fill(RewardsScreenView& view) const;

  Ctx _ctx;
  std::shared_ptr<::Rx::ReactiveCommand<>> closeCommand;
  Engine::ComponentHandle<RewardsScreenView> _view;
};

}  // namespace Vornek::Quintar::UI
