// One of the three pedestals of a closed room: name, score and the prize, in the own colour
// for the player's entry.
#pragma once

#include "app/profile/data/LeaderboardUserData.h"
#include "app/profile/data/RewardData.h"
#include "app/ui/menu/AvatarView.h"
#include "engine/GameObject.h"
#include "engine/geometry/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class RoundLeaderboardPedestalElementView : public Framework::BaseComponent {
 public:
  struct Ctx {
    Data::LeaderboardUserData userData;
    Data::RewardData rewardData;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Text> nameText;
  Engine::ComponentHandle<Engine::UI::Text> scoreText;
  Engine::ComponentHandle<Engine::UI::Text> tokensRewardText;
  Engine::GameObjectHandle tokensRewardContainer;
  Engine::ComponentHandle<Engine::UI::Text> medalsRewardText;
  Engine::GameObjectHandle medalsRewardContainer;
  Engine::ComponentHandle<AvatarView> avatarView;
  Engine::ComponentHandle<Engine::UI::Image> backgroundImage;
  Engine::Color backgroundColor{1, 1, 1, 1};
  Engine::Color ownBackgroundColor{1, 1, 1, 1};

  void SetCtx(const Ctx& ctx);
};

}  // namespace Vornek::Quintar::UI
