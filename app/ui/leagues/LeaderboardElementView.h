// One ranked row of a league: rank, avatar, name, score and the tokens the place pays, the
// player's row marked. The game-score row keeps its alternating background on the player's
// row; the medals row (MedalsLeaderboardElementView) shows only the player's background there.
#pragma once

#include "app/profile/data/LeaderboardUserData.h"
#include "app/profile/data/RewardData.h"
#include "app/ui/menu/AvatarView.h"
#include "app/ui/results/RankElementView.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class LeaderboardElementView : public Framework::BaseComponent {
 public:
  struct Ctx {
    Data::LeaderboardUserData userData;
    Data::RewardData rewardData;
    Engine::ComponentHandle<Engine::UI::RectTransform> outerContainer;  // empty for the sticky copy
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> nameText;
  Engine::ComponentHandle<Engine::UI::Text> scoreText;
  Engine::ComponentHandle<Engine::UI::Text> tokensRewardText;
  Engine::ComponentHandle<AvatarView> avatarView;
  Engine::ComponentHandle<RankElementView> rankView;
  Engine::GameObjectHandle background;
  Engine::GameObjectHandle evenBackground;
  Engine::GameObjectHandle playerBackground;

  void SetCtx(const Ctx& ctx);

 protected:
  bool hideBackgroundsOnOwnRow = false;
};

class MedalsLeaderboardElementView : public LeaderboardElementView {
 public:
  MedalsLeaderboardElementView() { hideBackgroundsOnOwnRow = true; }
};

}  // namespace Vornek::Quintar::UI
