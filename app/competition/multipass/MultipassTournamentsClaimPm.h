// Collects the rewards of finished rooms without the player doing anything: at start-up
// every closed participation in one request, afterwards each one the moment the repository
// stores it closed. A collected reward is added to the tickets and tokens (medals reach
// the leaderboards through the game run) and the participation is stored again, claimed.
//
//   AddUnsafe(MultipassTournamentsClaimPm::Create({profile.tickets, profile.tokens, client, participations,
//                                                  claimsReady, analytics}));
//
// One claim request per participation at a time. A failed claim is logged; the
// participation stays closed and is claimed again the next time it is stored.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/competition/multipass/MultipassTournamentsApiClient.h"
#include "app/competition/multipass/MultipassTournamentsPm.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Tournaments {

class MultipassTournamentsClaimPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> tickets;
    std::shared_ptr<::Rx::ReactiveProperty<double>> tokens;
    std::shared_ptr<Networking::MultipassTournamentsApiClient> apiClient;
    std::shared_ptr<MultipassParticipationsDictionary> participations;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> repositoryInitialized;  // once the start-up claim is done
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static constexpr const char* CURRENCY_SOURCE = "tour_common";

  // Throws ArgumentNullException for a missing member (analytics may be null).
  static std::shared_ptr<MultipassTournamentsClaimPm> Create(Ctx ctx);

 private:
  using Task = Framework::Async::Task<>;

  explicit MultipassTournamentsClaimPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  std::shared_ptr<MultipassTournamentsClaimPm> Self() {
    return std::static_pointer_cast<MultipassTournamentsClaimPm>(shared_from_this());
  }
  static Task ClaimClosedAtStartUpAsync(std::shared_ptr<MultipassTournamentsClaimPm> self);
  static Task ClaimAsync(std::shared_ptr<MultipassTournamentsClaimPm> self,
                         MultipassTournamentParticipationDataPtr participation);
  void OnStored(const MultipassTournamentParticipationDataPtr& participation);
  void Apply(const MultipassTournamentParticipationDataPtr& participation);

  Ctx _ctx;
  std::unordered_set<std::string> _claimProcesses;  // ids whose claim request runs
};

}  // namespace Vornek::Quintar::Tournaments
