// Claims the reward of every finished leaderboard period (a participation the server has
// ranked, COMPLETED) once, adds it to the player's tickets and tokens, reports it to
// analytics and marks the participation CLOSED. At start it claims what is already
// finished, one after the other, then fires `repositoryInitialized` and follows the
// store's additions and replacements. A failed claim is dropped without a retry of its
// own: the next notification of that participation (every full update stores each one
// again) tries again.
//
//   auto claims = LeaderboardsClaimPm::Create({.tickets = profile.tickets, ..., .repositoryInitialized = ready});
#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "app/competition/leaderboards/LeaderboardsApiClient.h"
#include "app/competition/leaderboards/LeaderboardsPm.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Leaderboards {

class LeaderboardsClaimPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> tickets;
    std::shared_ptr<::Rx::ReactiveProperty<double>> tokens;
    std::shared_ptr<Networking::LeaderboardsApiClient> apiClient;
    std::shared_ptr<LeaderboardParticipationsDictionary> participations;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> repositoryInitialized;  // once the start-up claims are done
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static constexpr const char* LEAGUE_SCORE_REWARD = "league_score_reward";
  static constexpr const char* LEAGUE_MEDAL_REWARD = "league_medal_reward";

  static std::shared_ptr<LeaderboardsClaimPm> Create(Ctx ctx);

 private:
  using Task = Framework::Async::Task<void>;
  using Self = std::shared_ptr<LeaderboardsClaimPm>;

  explicit LeaderboardsClaimPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  Self SelfPtr() { return std::static_pointer_cast<LeaderboardsClaimPm>(shared_from_this()); }

  static Task StartAsync(Self self);
  static Task ClaimAsync(Self self, LeaderboardParticipationDataPtr participation);
  void Credit(const Data::LeaderboardParticipationData& participation);

  Ctx _ctx;
  std::unordered_set<std::string> _claimProcesses;  // participation ids whose claim is in flight
};

}  // namespace Vornek::Quintar::Leaderboards
