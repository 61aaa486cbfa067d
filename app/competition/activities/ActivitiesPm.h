// Turns the player's multipass and league participations into activities: the running
// participations the tabs list, the history of finished ones (one ActivityData each), the
// finished results not seen yet (the app bar's badge) and the new-results pop-up after a
// game. It makes no server call: it watches the two participation dictionaries the
// repositories fill and writes the profile's activity members. Which participations it saw
// running is kept across runs ("activities_" + player id), so one that finished while the
// app was closed is announced at the next start. Main thread only.
//
//   AddUnsafe(ActivitiesPm::Create({.userId = userId, .tournamentParticipations = ..., ...}));
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/competition/activities/ActivityData.h"
#include "app/profile/data/ProfileData.h"
#include "engine/CacheFile.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveDictionary.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Activities {

class ActivitiesPm : public Framework::BaseDisposable {
 public:
  using Participation = Data::ProfileData::ParticipationPtr;
  using LeaderboardParticipation = Data::ProfileData::LeaderboardParticipationPtr;
  using ActivityPtr = Data::ProfileData::ActivityPtr;
  using Activities = std::vector<ActivityPtr>;
  using Trigger = std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger>;

  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> userId;
    std::shared_ptr<::Rx::IReadOnlyReactiveDictionary<std::string, Participation>> tournamentParticipations;
    std::shared_ptr<::Rx::IReadOnlyReactiveDictionary<std::string, LeaderboardParticipation>> leaderboardParticipations;
    std::shared_ptr<::Rx::ReactiveCollection<Participation>> tournamentParticipationActivities;
    std::shared_ptr<::Rx::ReactiveCollection<LeaderboardParticipation>> leaderboardActivities;
    std::shared_ptr<::Rx::ReactiveCollection<ActivityPtr>> historyActivities;
    std::shared_ptr<::Rx::ReactiveProperty<int32_t>> newActivitiesCount;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<std::string>> showActivityDetailsEvent;  // participation id
    std::shared_ptr<::Rx::IObservable<::Rx::Unit>> showActivitiesHistoryScreenCommand;
    Trigger tryToShowActivitiesResult;
    std::shared_ptr<::Rx::IReactiveCommand<Activities>> showActivitiesResultScreenCommand;
    Trigger tournamentsRepositoryUpdated;   // carried, not read
    Trigger leaderboardsRepositoryUpdated;  // carried, not read
    std::shared_ptr<::Rx::ReactiveProperty<bool>> activitiesResultScreenActive;
  };

  static constexpr const char* BLOCKS_ID = "Blocks";
  static constexpr const char* UFO_ID = "UfoRush";
  static constexpr const char* CACHE_FILE_PREFIX = "activities_";

  // Throws ArgumentNullException naming the first missing member.
  static std::shared_ptr<ActivitiesPm> Create(Ctx ctx);

  // The cache file, fixed at construction; empty without a persistent data folder.
  std::string ProfileActivitiesCacheFilePath() const;
  const std::set<std::string>& ActivityCandidateSet() const { return activityCandidateSet; }

  static std::shared_ptr<TournamentActivityData> CreateTournamentParticipationActivity(const Participation& p);
  static std::shared_ptr<LeaderboardActivityData> CreateLeaderboardActivity(const LeaderboardParticipation& p);

 protected:
  // Flushes the candidates, then the base disposal.
  void OnDispose() override;

 private:
  explicit ActivitiesPm(Ctx ctx);
  void Subscribe();
  std::set<std::string> TryLoadActivitiesFromCacheFile() const;

  void AddOrUpdateTournamentInCache(const Participation& p);
  void RemoveTournamentFromCache(const Participation& p);
  void AddOrUpdateLeaderboardParticipationInCache(const LeaderboardParticipation& p);
  void RemoveLeaderboardParticipationsFromCache(const LeaderboardParticipation& p);
  // A replacement by another object under the same id: the old one leaves the running list.
  void ForgetReplacedTournament(const Participation& before, const Participation& after);
  void ForgetReplacedLeaderboard(const LeaderboardParticipation& before, const LeaderboardParticipation& after);
  // Steps shared by both kinds once a participation has finished.
  void AddFinished(const std::string& id, const std::function<ActivityPtr()>& create);
  void OnActivityDetailsShowed(const std::string& id);
  void OnTryToShowActivitiesResult();
  void ResetCompletedActivities();
  void FlushCacheOnDisk();
  void TryRemoveFromActivities(const std::string& id);
  void DeleteActivity(const std::string& id);
  void UpdateTournamentsCache();
  void UpdateLeaderboardsCache();
  void UpdateNewActivitiesCount();

  Ctx _ctx;
  std::optional<Engine::CacheFile> profileActivitiesCacheFile;
  std::set<std::string> activityCandidateSet;
  std::map<std::string, ActivityPtr> allActivities;
  std::vector<ActivityPtr> completedActivities;  // in order of arrival
};

}  // namespace Vornek::Quintar::Activities
