// The player's leaderboard (league) world: the leaderboard definitions (kept here) and one
// participation per period the player takes part in, each with its rating rows, in the
// shared participations dictionary (ProfileData's, handed in through Ctx) keyed
// "<leaderboard id>_<period start>". It loads both from two per-player cache files, fetches
// the server state, refreshes on request and on a timer (at most 3 minutes apart, earlier
// to catch the end of a running period), predicts the player's place right after a game,
// and writes the caches back when the app is paused and when it is disposed.
//
//   auto pm = LeaderboardsPm::Create({.playerId = playerId, .participations = profile.leaderboardParticipations, ...});
//   AddUnsafe(pm);                  // `repositoryInitialized` fires once the first load is done
//
// A failed first load empties the stores and asks for the no-internet screen, whose retry
// starts again; a failed refresh is logged and retried with the timer. Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/competition/common/RepositoryPm.h"
#include "app/competition/leaderboards/LeaderboardMapping.h"
#include "app/competition/leaderboards/LeaderboardsApiClient.h"
#include "app/profile/data/GameData.h"
#include "engine/CacheFile.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "rx/OrderedDictionary.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveDictionary.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Leaderboards {

using LeaderboardParticipationsDictionary = ::Rx::ReactiveDictionary<std::string, LeaderboardParticipationDataPtr>;
using LeaderboardsDictionary = ::Rx::OrderedDictionary<std::string, LeaderboardDataPtr>;
// A finished tournament game and its score (or the medals it won).
using AfterGameEvent = Framework::Rx::IReadOnlyReactiveEvent<Data::GameDataPtr, uint32_t>;

class LeaderboardsPm : public Competition::RepositoryPm {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> playerId;  // "" while nobody is signed in
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> playerName;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> playerAvatarImage;
    std::shared_ptr<LeaderboardParticipationsDictionary> participations;
    std::shared_ptr<Networking::LeaderboardsApiClient> apiClient;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> repositoryInitialized;      // once, when the first load is done
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> updateRepository;  // asks for a full update
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> updateOverTime;      // the timer may run
    std::shared_ptr<Framework::Rx::ReactiveTrigger> repositoryUpdated;          // after each successful update
    // A screen asks for 50 more rating rows of one participation.
    std::shared_ptr<::Rx::IReactiveCommand<LeaderboardParticipationDataPtr>> updateLeaderboardPlacementsCommand;
    std::shared_ptr<AfterGameEvent> updateGameScoreParticipationsAfterGame;
    std::shared_ptr<AfterGameEvent> updateMedalsParticipationsAfterGame;
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::function<void()>>> showNoInternetConnectionScreenEvent;
  };

  static constexpr const char* LEDAERBOARDS_CACHE_FILE_NAME = "leaderboards_cache";
  static constexpr const char* PARTICIPATIONS_CACHE_FILE_NAME = "leaderboards_participations_cache";
  static constexpr double FULL_UPDATE_INTERVAL_SECONDS = 180;
  // After a running period's end, so the server has ranked it; also the wait before the
  // next try while the server still reports a period as running past its end.
  static constexpr double PERIOD_END_MARGIN_SECONDS = 10;
  static constexpr uint8_t PAGE_SIZE = 255;
  static constexpr uint32_t FULL_RATING_ROWS = 65535;
  static constexpr uint32_t MORE_ROWS = 50;

  static std::shared_ptr<LeaderboardsPm> Create(Ctx ctx);

  // The definition of a leaderboard id; null when the last list did not hold it.
  LeaderboardDataPtr Leaderboard(const std::string& id) const;

 protected:
  Task LoadAsync() override { return LoadStepsAsync(SelfPtr()); }
  void OnLoadFailed() override;
  void OnInitialized() override;
  Task RefreshAsync() override { return RefreshStepsAsync(SelfPtr()); }
  void OnRefreshEnded(bool succeeded) override;
  void WriteCaches() override;
  void OnDispose() override;

 private:
  using Self = std::shared_ptr<LeaderboardsPm>;

  explicit LeaderboardsPm(Ctx ctx);
  Self SelfPtr() { return std::static_pointer_cast<LeaderboardsPm>(shared_from_this()); }

  static Task LoadStepsAsync(Self self);
  static Task RefreshStepsAsync(Self self);
  static Task GetAndUpdateAllLeaderboardsAsync(Self self);
  static Task GetAndUpdateEveryParticipationAsync(Self self);
  static Task GetAndUpdateAllParticipationsAsync(Self self, LeaderboardDataPtr leaderboard);
  static Task UpdatePlacements(Self self, LeaderboardParticipationDataPtr participation, uint32_t fromPlace,
                               uint32_t toPlace);
  static Task OnLoadMoreParticipants(Self self, LeaderboardParticipationDataPtr participation);
  void PredictParticipationsPlacements(const std::string& gameId, Data::LedaerboardType type, uint32_t newScore);
  LeaderboardDataPtr CreateOrUpdateLeaderboard(const Networking::LeaderboardResponseData& record);
  void RemoveParticipation(const std::string& id);
  void DisposeAllParticipations();

  static Task TryLoadLeaderboardsCacheFromFileAsync(Self self);
  static Task TryLoadLeaderboardParticipationsFromCacheFileAsync(Self self);

  // Due at the earliest running period's end (and its margin), at most the full interval.
  void CreateFullUpdateTimer();

  Ctx _ctx;
  std::optional<Engine::CacheFile> _leaderboardsCacheFile;
  std::optional<Engine::CacheFile> _participationsCacheFile;
  LeaderboardsDictionary _leaderboards;
};

}  // namespace Vornek::Quintar::Leaderboards
