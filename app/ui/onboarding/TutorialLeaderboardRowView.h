// One row (or pedestal) of the tutorial tournament's ranking: place, avatar, name, score and
// the row's token and medal reward. The player's own row has its own look.
#pragma once

#include <memory>
#include <string>

#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/profile/data/LeaderboardUserData.h"
#include "app/profile/data/RewardData.h"
#include "app/ui/menu/AvatarView.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class TutorialLeaderboardRowView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::ComponentHandle<AvatarView> avatarView;
  Engine::ComponentHandle<Engine::UI::Text> placeText;
  Engine::ComponentHandle<Engine::UI::Text> nameText;
  Engine::ComponentHandle<Engine::UI::Text> scoreText;
  Engine::ComponentHandle<Engine::UI::Text> rewardText;
  Engine::GameObjectHandle ownRowMark;

  void SetAvatar(std::shared_ptr<RemoteSpritesStorage> spritesStorage,
                 std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> avatarImage);
  void SetData(const Data::LeaderboardUserData& user, const Data::RewardData& reward);
  const Data::LeaderboardUserData& UserData() const { return _userData; }
  const Data::RewardData& RewardData() const { return _rewardData; }

 private:
  Data::LeaderboardUserData _userData;
  Data::RewardData _rewardData;
};

}  // namespace Vornek::Quintar::UI
