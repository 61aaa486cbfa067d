// The single source of the player's single (round-based) tournaments and participations.
// It fills the shared games list and the tournaments and participations dictionaries
// (handed in through Ctx) from two per-player cache files and from the backend, refreshes
// them two minutes after the last refresh or operation while a room waits for players
// (not while `updateOverTime` is false), answers the two participation commands, and
// writes the caches back when the app is paused and when it is disposed.
//
//   auto pm = TournamentsPm::Create({.playerId = userId, .apiClient = client, ...});
//   AddUnsafe(pm);                        // `repositoryInitialized` fires once the first load is done
//
// Start-up: games, the tournaments cache, the tournament list, the participations cache,
// then each tournament's participations. Any failure empties the containers and asks for
// the no-internet screen, whose retry starts again. A tournament whose game the list
// lacks is skipped with a logged error rather than failing the load; the caches are
// written only once a load has read them in. Main thread only.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/competition/common/RepositoryPm.h"
#include "app/competition/multipass/GameCatalogue.h"
#include "app/competition/single/TournamentOperations.h"
#include "app/competition/single/TournamentsApiClient.h"
#include "engine/CacheFile.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveDictionary.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Tournaments {

using TournamentsDictionary = ::Rx::ReactiveDictionary<std::string, TournamentDataPtr>;
using TournamentParticipationsDictionary = ::Rx::ReactiveDictionary<std::string, TournamentParticipationDataPtr>;

class TournamentsPm : public Competition::RepositoryPm {
 public:
  struct Ctx {
    // Read at construction for the cache names (none while empty) and at each room for the own entry.
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> playerId;
    std::shared_ptr<Networking::TournamentsApiClient> apiClient;
    std::shared_ptr<::Rx::ReactiveCollection<Data::GameDataPtr>> games;
    std::shared_ptr<TournamentsDictionary> tournaments;
    std::shared_ptr<TournamentParticipationsDictionary> participations;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> repositoryInitialized;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> updateRepository;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> updateOverTime;
    // After each successful refresh and each completed operation: the timer is looked at again.
    std::shared_ptr<Framework::Rx::ReactiveTrigger> repositoryUpdated;
    OperationCommandPtr<CreateOrUpdateTournamentParticipationFromResponseOperation>
        createOrUpdateTournamentParticipationFromResponseCommand;
    OperationCommandPtr<UpdateTournamentParticipationOperation> updateTournamentParticipationCommand;
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::function<void()>>> showNoInternetConnectionScreenEvent;
  };

  static constexpr const char* TOURNAMENTS_CACHE_FILE_NAME = "tournaments_cache";
  static constexpr const char* PARTICIPATIONS_CACHE_FILE_NAME = "tournaments_participations_cache";
  static constexpr double UPDATE_INTERVAL_SECONDS = 120;

  // Throws ArgumentNullException for a missing member.
  static std::shared_ptr<TournamentsPm> Create(Ctx ctx);

 protected:
  Task LoadAsync() override { return LoadStepsAsync(Self()); }
  void OnLoadFailed() override;
  void OnInitialized() override;
  Task RefreshAsync() override { return RefreshStepsAsync(Self()); }
  void OnRefreshEnded(bool succeeded) override;
  void WriteCaches() override;
  void OnDispose() override;

 private:
  using ParticipationResponse = Networking::TournamentParticipationResponseData;
  using ParticipationResponsePtr = std::shared_ptr<const ParticipationResponse>;

  explicit TournamentsPm(Ctx ctx);
  std::shared_ptr<TournamentsPm> Self() { return std::static_pointer_cast<TournamentsPm>(shared_from_this()); }

  static Task LoadStepsAsync(std::shared_ptr<TournamentsPm> self);
  static Task LoadTournamentsCacheAsync(std::shared_ptr<TournamentsPm> self);
  static Task LoadParticipationsCacheAsync(std::shared_ptr<TournamentsPm> self);

  static Task RefreshStepsAsync(std::shared_ptr<TournamentsPm> self);
  static Task GetAndUpdateAllTournamentsAsync(std::shared_ptr<TournamentsPm> self);
  static Task GetAndUpdateAllParticipationsAsync(std::shared_ptr<TournamentsPm> self, std::string tournamentId);
  static Task UpdateEveryTournamentsParticipationsAsync(std::shared_ptr<TournamentsPm> self);
  TournamentDataPtr CreateOrUpdateTournament(const Networking::TournamentResponseData& record);
  static Framework::Async::Task<TournamentParticipationDataPtr> CreateOrUpdateParticipationAsync(
      std::shared_ptr<TournamentsPm> self, ParticipationResponsePtr record);
  static Framework::Async::Task<TournamentParticipationDataPtr> FetchParticipationAsync(
      std::shared_ptr<TournamentsPm> self, std::string participationId);
  void RemoveParticipation(const std::string& id);
  void DisposeAll();
  std::string PlayerId() const;

  // Armed only while a room waits for players.
  void TryCreateFullUpdateTimer();

  Ctx _ctx;
  GameLookup _games;
  std::optional<Engine::CacheFile> _tournamentsCacheFile;
  std::optional<Engine::CacheFile> _participationsCacheFile;
};

}  // namespace Vornek::Quintar::Tournaments
