// Picks, for each league type, the participation the tournament tab shows as the current
// league: the latest-started activity of that type, else the latest-started IN_PROGRESS
// participation of that type in the store, else none. Chosen at construction, whenever the
// number of activities changes and after each repository update.
#pragma once

#include <memory>

#include "app/competition/leaderboards/LeaderboardsPm.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveDictionary.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Leaderboards {

class ActiveLeaderboardsPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::ReactiveProperty<LeaderboardParticipationDataPtr>> activeGameScoreLeadeboard;
    std::shared_ptr<::Rx::ReactiveProperty<LeaderboardParticipationDataPtr>> activeMedalsLeadeboard;
    std::shared_ptr<::Rx::IReadOnlyReactiveDictionary<std::string, LeaderboardParticipationDataPtr>> participations;
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<LeaderboardParticipationDataPtr>> activities;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> leaderboardsUpdated;
  };

  static std::shared_ptr<ActiveLeaderboardsPm> Create(Ctx ctx);

 private:
  explicit ActiveLeaderboardsPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  void Choose();
  LeaderboardParticipationDataPtr Choose(Data::LedaerboardType type) const;

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Leaderboards
