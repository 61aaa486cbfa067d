// The notification dot of a league entry: shown when the player's place or prize changes in
// a way worth a look (better place, out of the top 10, any move within the top 5, prize
// lost) or the league ends; hidden when the player opens that league's leaderboard.
#pragma once

#include <cstdint>
#include <memory>

#include "app/profile/data/ProfileData.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class LeaderboardViewNotificationPm : public Framework::BaseDisposable {
 public:
  using LeaderboardParticipation = Data::ProfileData::LeaderboardParticipationPtr;

  struct Ctx {
    Engine::GameObjectHandle notificationView;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<LeaderboardParticipation>> activeLeaderboardParticipation;
    std::shared_ptr<::Rx::ReactiveCommand<LeaderboardParticipation>> showLeaderboardScreenCommand;
  };

  static std::shared_ptr<LeaderboardViewNotificationPm> Create(Ctx ctx);

 protected:
  void OnDispose() override;

 private:
  explicit LeaderboardViewNotificationPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void OnParticipation(const LeaderboardParticipation& participation);
  void OnPlace(uint32_t place);
  void OnReward(const Data::RewardData& reward);
  void OnState(Data::LeaderboardParticipationState state);
  void ShowDot(bool shown);

  Ctx _ctx;
  LeaderboardParticipation currentLeaderboardParticipation;
  uint32_t currentPlace = 0;
  bool isPrizePlace = false;
  bool isTop10 = false;
  bool isCompleted = false;
  std::shared_ptr<::Rx::CompositeDisposable> currentLeaderboardParticipationSubscribes;
};

}  // namespace Vornek::Quintar::UI
