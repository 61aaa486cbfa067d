/*
 * Drives each claim through one coroutine, ClaimAsync, whether it comes from the start-up pass or
 * from a store notification. ClaimAsync filters out what is not claimable, registers the id, asks
 * the server, and only after success lets Credit change the balances and closes the participation.
 * The set of ids in flight and the participation's state together keep a reward from being
 * credited twice. The coroutines hold a shared pointer to the object, so it outlives their
 * suspensions.
 */
#include "app/competition/leaderboards/LeaderboardsClaimPm.h"

#include <vector>

#include "framework/core/Debug.h"

namespace Vornek::Quintar::Leaderboards {

namespace {

using ParticipationState = Data::LeaderboardParticipationState;

// The type's member name in lower case, as analytics names it.
std::string TypeName(Data::LedaerboardType type) {
  switch (type) {
    case Data::LedaerboardType::GAME_SCORE: return "game_score";
    case Data::LedaerboardType::MEDALS: return "medals";
    case Data::LedaerboardType::UNKNOWN: return "unknown";
  }
  return "unknown";
}

}  // namespace

std::shared_ptr<LeaderboardsClaimPm> LeaderboardsClaimPm::Create(Ctx ctx) {
  std::shared_ptr<LeaderboardsClaimPm> pm(new LeaderboardsClaimPm(std::move(ctx)));
  StartAsync(pm);
  return pm;
}

LeaderboardsClaimPm::Task LeaderboardsClaimPm::StartAsync(Self self) {
  // Iterates over a copy because a claim suspends and also writes to the store, either of which
  // could invalidate an iterator into it.
  std::vector<LeaderboardParticipationDataPtr> snapshot;
  for (const auto& [id, participation] : *self->_ctx.participations) snapshot.push_back(participation);
  for (const auto& participation : snapshot) {
    auto claim = ClaimAsync(self, participation);
    // ClaimAsync catches a failed request itself, so one failure neither stops the remaining
    // claims nor holds back the ready signal.
    co_await claim;
  }
  // The subscriptions belong to this object, so capturing `self` in them would make it keep itself
  // alive. They capture the bare pointer, and each call takes a shared one for as long as its
  // claim runs.
  LeaderboardsClaimPm* pm = self.get();
  self->AddUnsafe(self->_ctx.participations->ObserveAdd()->Subscribe(
      [pm](const auto& added) { ClaimAsync(pm->SelfPtr(), added.Value); }));
  self->AddUnsafe(self->_ctx.participations->ObserveReplace()->Subscribe(
      [pm](const auto& replaced) { ClaimAsync(pm->SelfPtr(), replaced.NewValue); }));
  // Comes after the subscriptions, so store changes made by whoever is waiting for this signal are
  // followed too.
  self->_ctx.repositoryInitialized->Notify();
}

LeaderboardsClaimPm::Task LeaderboardsClaimPm::ClaimAsync(Self self, LeaderboardParticipationDataPtr participation) {
  if (self->IsDisposed() || !participation || !participation->leaderboard) co_return;
  if (participation->state->Value() != ParticipationState::COMPLETED) co_return;
  // A second notification while the request is running ends here; otherwise both would reach the
  // server and could both credit.
  if (!self->_claimProcesses.insert(participation->id).second) co_return;

  bool claimed = false;
  try {
    auto request = self->KeepOperation(
        self->_ctx.apiClient->ClaimLeaderboardReward(participation->leaderboard->id, participation->startUnixTime));
    co_await request;
    claimed = true;
  } catch (...) {
    DEBUG_LOG_WARNING("Claim of leaderboard participation " + participation->id +
                      " failed: " + Debug::ExceptionText(std::current_exception()));
  }
  if (!claimed) {
    // The id must be released, or later notifications of this participation would be ignored for
    // good.
    self->_claimProcesses.erase(participation->id);
    co_return;
  }
  self->Credit(*participation);
  // Has to precede the write to the store: a replacement raised by that write leads back into
  // ClaimAsync, where the state check now turns it away.
  participation->state->SetValue(ParticipationState::CLOSED);
  // Stored again only while the store still holds it: one the repository dropped meanwhile
  // must not come back.
  LeaderboardParticipationDataPtr stored;
  if (self->_ctx.participations->TryGetValue(participation->id, stored) && stored == participation)
    self->_ctx.participations->Set(participation->id, participation);
  self->_claimProcesses.erase(participation->id);
}

void LeaderboardsClaimPm::Credit(const Data::LeaderboardParticipationData& participation) {
  const Data::RewardData reward = participation.ownReward->Value();
  const auto& leaderboard = *participation.leaderboard;
  // Kept because analytics takes the balance on both sides of the change: 3 tickets and a reward
  // of 2 are reported as 3 and 5.
  const uint32_t ticketsBefore = _ctx.tickets->Value();
  _ctx.tickets->SetValue(ticketsBefore + reward.tickets);
  const double tokensBefore = _ctx.tokens->Value();
  _ctx.tokens->SetValue(tokensBefore + reward.tokens);

  std::string source = TypeName(leaderboard.type);
  if (leaderboard.type == Data::LedaerboardType::GAME_SCORE) source = LEAGUE_SCORE_REWARD;
  if (leaderboard.type == Data::LedaerboardType::MEDALS) source = LEAGUE_MEDAL_REWARD;
  auto& analytics = *_ctx.analytics;
  if (reward.tickets != 0)
    analytics.CurrencyEarn(source, reward.tickets, "tickets", ticketsBefore, _ctx.tickets->Value(), {}, {}, {},
                           leaderboard.id);
  if (reward.tokens > 0)
    analytics.CurrencyEarn(source, reward.tokens, "tokens", tokensBefore, _ctx.tokens->Value(), {}, {}, {},
                           leaderboard.id);
  // Sent even for an empty reward, unlike the two currency events above.
  analytics.LeaderboardEnd(leaderboard.id, participation.startTime, participation.finishTime, leaderboard.gameId,
                           TypeName(leaderboard.type), leaderboard.isBestScore, participation.ownPlace->Value(),
                           reward.tokens, participation.tryCount);
}

}  // namespace Vornek::Quintar::Leaderboards
