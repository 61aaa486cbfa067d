// Collects the reward of every participation that ended on its tournament's last round (won
// or lost) without the player doing anything: at start-up each one in turn, afterwards each
// one the moment the repository stores it so. The reward of the player's place is added to
// the tickets and tokens, and the participation is refreshed (claimed) through the
// repository.
//
//   AddUnsafe(TournamentsClaimPm::Create({.tickets = ..., .apiClient = client, ...}));
//
// One claim per participation at a time. A failed claim or refresh is logged and tried again
// the next time the participation is stored; a claim the server accepted marks the room
// claimed at once, so a failed refresh can never pay it twice.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "app/competition/single/TournamentsApiClient.h"
#include "app/competition/single/TournamentsPm.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/data/CommonConfiguration.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Tournaments {

class TournamentsClaimPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> tickets;
    std::shared_ptr<::Rx::ReactiveProperty<double>> tokens;
    std::shared_ptr<Networking::TournamentsApiClient> apiClient;
    std::shared_ptr<TournamentParticipationsDictionary> participations;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> repositoryInitialized;  // once the start-up claims are done
    OperationCommandPtr<UpdateTournamentParticipationOperation> updateTournamentParticipationCommand;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Data::CommonConfigurationPtr>> commonConfiguration;  // not read
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static constexpr const char* CURRENCY_SOURCE = "combined_tournament_reward";

  // Throws ArgumentNullException for a missing member (analytics and configuration may be null).
  static std::shared_ptr<TournamentsClaimPm> Create(Ctx ctx);

  // Claims the participation when its current room ended the last round and no claim of it runs.
  Framework::Async::Task<> TryClaimParticipation(TournamentParticipationDataPtr participation);

 private:
  explicit TournamentsClaimPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  std::shared_ptr<TournamentsClaimPm> Self() {
    return std::static_pointer_cast<TournamentsClaimPm>(shared_from_this());
  }
  static Framework::Async::Task<> StartAsync(std::shared_ptr<TournamentsClaimPm> self);
  static Framework::Async::Task<> ClaimAsync(std::shared_ptr<TournamentsClaimPm> self,
                                             TournamentParticipationDataPtr participation);
  void Credit(const TournamentParticipationData& participation, const RoomData& room);

  Ctx _ctx;
  std::unordered_set<std::string> _claimProcesses;
};

}  // namespace Vornek::Quintar::Tournaments
