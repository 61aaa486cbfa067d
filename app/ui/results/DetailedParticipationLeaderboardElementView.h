// One taken seat of a room that is still open (the waiting screen): rank, name, score and
// the seat's prize; backgrounds alternate by the row's place among its siblings.
#pragma once

#include <cstdint>

#include "app/profile/data/LeaderboardUserData.h"
#include "app/ui/menu/AvatarView.h"
#include "app/ui/results/RankElementView.h"
#include "app/ui/results/RewardElementView.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class DetailedParticipationLeaderboardElementView : public Framework::BaseComponent {
 public:
  struct Ctx {
    Data::LeaderboardUserData userData;
    double tokens = 0;
    uint32_t medals = 0;
    bool hideEmptyRewards = false;
  };

  // Editor-set.
  Engine::GameObjectHandle background;
  Engine::GameObjectHandle evenBackground;
  Engine::GameObjectHandle playerBackground;
  Engine::ComponentHandle<AvatarView> avatarView;
  Engine::ComponentHandle<Engine::UI::Text> nameText;
  Engine::ComponentHandle<Engine::UI::Text> scoreText;
  Engine::ComponentHandle<RewardElementView> rewardElementView;
  Engine::ComponentHandle<RankElementView> rankElementView;

  void SetCtx(const Ctx& ctx);
};

}  // namespace Vornek::Quintar::UI
