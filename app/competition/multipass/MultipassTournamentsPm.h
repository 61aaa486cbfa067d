// The single source of the player's multipass tournaments and participations. It fills the
// shared games list and the tournaments and participations dictionaries (ProfileData's
// members, handed in through Ctx) from two per-player cache files and from the backend,
// keeps them current with a refresh two minutes after the last refresh or operation
// (paused while `updateOverTime` is false; it also reads each open participation that left
// the active list, so a room that closes meanwhile is seen closed and claimed in the same
// session), answers the three create-or-update commands, and writes the caches back when
// the app is paused and when it is disposed.
//
//   auto pm = MultipassTournamentsPm::Create({.playerId = auth->userId, .apiClient = client, ...});
//   AddUnsafe(pm);                        // `repositoryInitialized` fires once the first load is done
//
// Initialization runs at once, asynchronously: games, the tournaments cache, a refresh by
// slice, the participations cache, the active and history lists. Any failure empties the
// containers and asks for the no-internet screen, whose retry starts again. A tournament
// whose game the catalogue lacks (a game without tuning is left out of it) is skipped with
// a logged error, as is a listed participation of such a tournament, rather than failing
// the load. Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/competition/common/RepositoryPm.h"
#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/competition/multipass/MultipassTournamentOperations.h"
#include "app/competition/multipass/MultipassTournamentsApiClient.h"
#include "app/profile/data/GameData.h"
#include "engine/CacheFile.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveDictionary.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Tournaments {

using MultipassTournamentsDictionary = ::Rx::ReactiveDictionary<std::string, MultipassTournamentDataPtr>;
using MultipassParticipationsDictionary =
    ::Rx::ReactiveDictionary<std::string, MultipassTournamentParticipationDataPtr>;

class MultipassTournamentsPm : public Competition::RepositoryPm {
 public:
  struct Ctx {
    std::string playerId;  // empty: no cache files are read or written
    std::shared_ptr<Networking::MultipassTournamentsApiClient> apiClient;
    std::shared_ptr<::Rx::ReactiveCollection<Data::GameDataPtr>> games;
    std::shared_ptr<MultipassTournamentsDictionary> tournaments;
    std::shared_ptr<MultipassParticipationsDictionary> participations;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> repositoryInitialized;  // once, when the first load is done
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> updateRepository;  // asks for a full refresh
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> updateOverTime;    // the refresh timer may run
    // After each successful full refresh and each completed operation.
    std::shared_ptr<Framework::Rx::ReactiveTrigger> repositoryUpdated;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> historyParticipationsUpdate;  // true while the history loads
    OperationCommandPtr<CreateOrUpdateMultipassTournamentOperation> createOrUpdateTournamentCommand;
    OperationCommandPtr<CreateOrUpdateMultipassTournamentParticipationFromResponseOperation>
        createOrUpdateTournamentParticipationFromResponseCommand;
    OperationCommandPtr<CreateOrUpdateMultipassTournamentParticipationOperation>
        createOrUpdateTournamentParticipationCommand;
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::function<void()>>> showNoInternetConnectionScreenEvent;
  };

  static constexpr const char* TOURNAMENTS_CACHE_FILE_NAME = "multipass_tournaments_cache";
  static constexpr const char* PARTICIPATIONS_CACHE_FILE_NAME = "multipass_tournaments_participations_cache";
  static constexpr double UPDATE_INTERVAL_SECONDS = 120;

  static std::shared_ptr<MultipassTournamentsPm> Create(Ctx ctx);

 protected:
  Task LoadAsync() override { return LoadStepsAsync(Self()); }
  void OnLoadFailed() override;
  void OnInitialized() override;
  Task RefreshAsync() override { return RefreshStepsAsync(Self()); }
  void OnRefreshEnded(bool succeeded) override;
  void WriteCaches() override;
  void OnDispose() override;

 private:
  using ParticipationResponse = Networking::MultipassTournamentParticipationResponseData;
  using ParticipationResponsePtr = std::shared_ptr<const ParticipationResponse>;

  explicit MultipassTournamentsPm(Ctx ctx);
  std::shared_ptr<MultipassTournamentsPm> Self() {
    return std::static_pointer_cast<MultipassTournamentsPm>(shared_from_this());
  }

  static Task LoadStepsAsync(std::shared_ptr<MultipassTournamentsPm> self);
  static Task LoadTournamentsCacheAsync(std::shared_ptr<MultipassTournamentsPm> self);
  static Task LoadParticipationsCacheAsync(std::shared_ptr<MultipassTournamentsPm> self);
  void RenumberParticipations();

  static Task RefreshStepsAsync(std::shared_ptr<MultipassTournamentsPm> self);
  static Task RefreshTournamentsBySliceAsync(std::shared_ptr<MultipassTournamentsPm> self);
  // Answers the ids the server listed as active.
  static Framework::Async::Task<std::unordered_set<std::string>> RefreshActiveParticipationsAsync(
      std::shared_ptr<MultipassTournamentsPm> self);
  // A room that closed since the last look drops out of the active list and would stay open
  // here: each participation still open but not `listed` is asked for once by itself.
  static Task RefreshUnlistedOpenParticipationsAsync(std::shared_ptr<MultipassTournamentsPm> self,
                                                     std::unordered_set<std::string> listed);
  static Task RefreshHistoryAsync(std::shared_ptr<MultipassTournamentsPm> self);
  // Each listed participation in order; one of a tournament without a known game is skipped.
  static Task CreateOrUpdateParticipationsAsync(std::shared_ptr<MultipassTournamentsPm> self,
                                                std::shared_ptr<const std::vector<ParticipationResponse>> list);

  MultipassTournamentDataPtr CreateOrUpdateTournament(const Networking::MultipassTournamentResponseData& record);
  static Framework::Async::Task<MultipassTournamentParticipationDataPtr> CreateOrUpdateParticipationAsync(
      std::shared_ptr<MultipassTournamentsPm> self, ParticipationResponsePtr record);
  void RemoveTournament(const std::string& id);
  void DisposeAll();
  Data::GameDataPtr FindGame(const std::string& id) const;

  static Framework::Async::Task<MultipassTournamentDataPtr> FetchTournamentAsync(
      std::shared_ptr<MultipassTournamentsPm> self, std::string tournamentId);
  static Framework::Async::Task<MultipassTournamentParticipationDataPtr> FetchParticipationAsync(
      std::shared_ptr<MultipassTournamentsPm> self, std::string participationId);

  void ArmTimer() { ArmRefreshTimer(UPDATE_INTERVAL_SECONDS); }

  Ctx _ctx;
  std::unordered_map<std::string, Data::GameDataPtr> _games;  // by id, for the tournaments
  std::unordered_map<std::string, uint32_t> _gamesParticipations;  // game type -> next participation number
  std::optional<Engine::CacheFile> _tournamentsCacheFile;
  std::optional<Engine::CacheFile> _participationsCacheFile;
};

}  // namespace Vornek::Quintar::Tournaments
