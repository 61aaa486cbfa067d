// One row of a closed room's table (the result screen and the full room leaderboard): place,
// name, score, the prize in tokens and medals; an own row shows the medals the player earned
// in all and the player's background.
#pragma once

#include "app/profile/data/LeaderboardUserData.h"
#include "app/profile/data/RewardData.h"
#include "app/ui/menu/AvatarView.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class RoundLeaderboardElementView : public Framework::BaseComponent {
 public:
  struct Ctx {
    Data::LeaderboardUserData userData;
    Data::RewardData rewardData;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> placeText;
  Engine::ComponentHandle<Engine::UI::Text> nameText;
  Engine::ComponentHandle<Engine::UI::Text> scoreText;
  Engine::ComponentHandle<Engine::UI::Text> tokensRewardText;
  Engine::ComponentHandle<Engine::UI::Text> medalsRewardText;
  Engine::ComponentHandle<AvatarView> avatarView;
  Engine::GameObjectHandle background;
  Engine::GameObjectHandle evenBackground;
  Engine::GameObjectHandle playerBackground;

  void SetCtx(const Ctx& ctx);
};

}  // namespace Vornek::Quintar::UI
