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

#include "app/competition/multipass/GameCatalogue.h"
#include "app/competition/single/TournamentOperations.h"
#include "app/competition/single/TournamentsApiClient.h"
#include "engine/CacheFile.h"
#include "engine/CallbackList.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveDictionary.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Tournaments {

using TournamentsDictionary = ::Rx::ReactiveDictionary<std::string, TournamentDataPtr>;
using TournamentParticipationsDictionary = ::Rx::ReactiveDictionary<std::string, TournamentParticipationDataPtr>;

class TournamentsPm : public Framework::BaseDisposable {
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

  // Replaces both cache files with the containers' content, once the caches have been read in.
  void FlushCache();

 protected:
  void OnDispose() override;

 private:
  using Task = Framework::Async::Task<void>;
  using ParticipationResponse = Networking::TournamentParticipationResponseData;
  using ParticipationResponsePtr = std::shared_ptr<const ParticipationResponse>;

  explicit TournamentsPm(Ctx ctx);
  std::shared_ptr<TournamentsPm> Self() { return std::static_pointer_cast<TournamentsPm>(shared_from_this()); }

  void StartInitialization();
  static Task InitializeAsync(std::shared_ptr<TournamentsPm> self);
  void OnInitialized();
  void OnInitializationFailed(std::exception_ptr failure);
  static Task LoadTournamentsCacheAsync(std::shared_ptr<TournamentsPm> self);
  static Task LoadParticipationsCacheAsync(std::shared_ptr<TournamentsPm> self);

  static Task OnUpdateRepository(std::shared_ptr<TournamentsPm> self);
  static Task GetAndUpdateAllTournamentsAsync(std::shared_ptr<TournamentsPm> self);
  static Task GetAndUpdateAllParticipationsAsync(std::shared_ptr<TournamentsPm> self, std::string tournamentId);
  static Task UpdateEveryTournamentsParticipationsAsync(std::shared_ptr<TournamentsPm> self);
  TournamentDataPtr CreateOrUpdateTournament(const Networking::TournamentResponseData& record);
  static Framework::Async::Task<TournamentParticipationDataPtr> CreateOrUpdateParticipationAsync(
      std::shared_ptr<TournamentsPm> self, ParticipationResponsePtr record);
  static Framework::Async::Task<TournamentParticipationDataPtr> FetchParticipationAsync(
      std::shared_ptr<TournamentsPm> self, std::string participationId);
  template <class Operation>
  static Task AnswerAsync(std::shared_ptr<TournamentsPm> self, std::shared_ptr<Operation> operation,
                          Framework::Async::Task<TournamentParticipationDataPtr> work);
  void RemoveParticipation(const std::string& id);
  void DisposeAll();
  std::string PlayerId() const;

  void TryCreateFullUpdateTimer();
  void DisposeTimer();

  Ctx _ctx;
  GameLookup _games;
  std::optional<Engine::CacheFile> _tournamentsCacheFile;
  std::optional<Engine::CacheFile> _participationsCacheFile;
  bool _isInitializing = false;
  bool _isInitialized = false;
  bool _isFullUpdateOperationAwait = false;
  ::Rx::DisposablePtr _fullUpdateTimer;
  std::optional<Engine::ListenerId> _pauseListener;
};

}  // namespace Vornek::Quintar::Tournaments
