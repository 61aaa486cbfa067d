// A place nobody holds yet: its rank and the prize it pays (the waiting screen's free seats,
// the league screens' prize-only rows and empty state).
#pragma once

#include <cstdint>

#include "app/ui/results/RankElementView.h"
#include "app/ui/results/RewardElementView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class EmptyParticipationLeaderboardElementView : public Framework::BaseComponent {
 public:
  struct Ctx {
    int32_t rankPlace = 0;
    double tokens = 0;
    uint32_t medals = 0;
    bool hideEmptyRewards = false;
  };

  // Editor-set.
  Engine::GameObjectHandle background;
  Engine::GameObjectHandle evenBackground;
  Engine::ComponentHandle<RewardElementView> rewardElementView;
  Engine::ComponentHandle<RankElementView> rankElementView;

  void SetCtx(const Ctx& ctx);
};

}  // namespace Vornek::Quintar::UI
