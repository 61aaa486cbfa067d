// Builds the leaderboards feature in a fixed order: the API client on the tournament host,
// the repository (LeaderboardsPm), once it has loaded the claim Pm, once the start-up
// claims are done the active-league Pm; then reports the start-up step and fires
// `repositoryInitialized`. Its outputs are the ProfileData members it was handed, balance
// changes and analytics events; it exposes nothing but its disposal.
//
//   auto leaderboards = LeaderboardsEntity::Create({.apiHost = settings.TournamentApiHost(), ...});
//   AddUnsafe(leaderboards);        // the gaming state goes on when `repositoryInitialized` fires
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/competition/common/StagedEntity.h"
#include "app/competition/leaderboards/LeaderboardsPm.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/http/AuthenticationData.h"
#include "framework/text/DateTime.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Leaderboards {

class LeaderboardsEntity : public Competition::StagedEntity {
 public:
  struct Ctx {
    std::string apiHost;
    std::shared_ptr<Framework::Networking::AuthenticationDataProperty> authData;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> playerName;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> playerAvatarImage;
    std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> tickets;
    std::shared_ptr<::Rx::ReactiveProperty<double>> tokens;
    std::shared_ptr<LeaderboardParticipationsDictionary> leaderboards;
    // The IN_PROGRESS participations in which the player has a place (kept by the activities).
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<LeaderboardParticipationDataPtr>> leaderboardActivities;
    std::shared_ptr<::Rx::ReactiveProperty<LeaderboardParticipationDataPtr>> activeGameScoreLeaderboard;
    std::shared_ptr<::Rx::ReactiveProperty<LeaderboardParticipationDataPtr>> activeMedalsLeaderboard;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> repositoryInitialized;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> updateRepository;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> updateOverTime;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> repositoryUpdated;
    std::shared_ptr<::Rx::IReactiveCommand<LeaderboardParticipationDataPtr>> updateLeaderboardPlacementsCommand;
    std::shared_ptr<AfterGameEvent> updateGameScoreParticipationsAfterGame;
    std::shared_ptr<AfterGameEvent> updateMedalsParticipationsAfterGame;
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::function<void()>>> showNoInternetConnectionScreenEvent;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
    std::shared_ptr<::Rx::ReactiveProperty<Framework::DateTime>> lastStepFinishDateTime;
    Framework::DateTime startLoadingDateTime{};
  };

  static constexpr const char* STARTUP_STEP = "startup_leaderboards_repository_initialized";

  static std::shared_ptr<LeaderboardsEntity> Create(Ctx ctx);

 private:
  explicit LeaderboardsEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  void OnRepositoryInitialized(const std::shared_ptr<Networking::LeaderboardsApiClient>& client);
  void OnClaimsStarted();

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Leaderboards
