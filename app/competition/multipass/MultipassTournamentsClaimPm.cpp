/*
 * Turns closed participations into claimed ones and books their rewards on the shared ticket and
 * token balances. The start-up pass claims what is already closed in one request; only then do the
 * subscriptions to the dictionary start, which send each later closed record through OnStored to
 * its own request. Both ways end in Apply, which moves the balances, reports to analytics and
 * stores the record again as claimed. That last store comes back to OnStored, where the changed
 * state ends the cycle.
 */
#include "app/competition/multipass/MultipassTournamentsClaimPm.h"

#include <algorithm>
#include <utility>

#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/text/Decimal.h"

namespace Vornek::Quintar::Tournaments {

using State = MultipassTournamentParticipationState;

std::shared_ptr<MultipassTournamentsClaimPm> MultipassTournamentsClaimPm::Create(Ctx ctx) {
  if (!ctx.tickets) throw Framework::ArgumentNullException("tickets");
  if (!ctx.tokens) throw Framework::ArgumentNullException("tokens");
  if (!ctx.apiClient) throw Framework::ArgumentNullException("apiClient");
  if (!ctx.participations) throw Framework::ArgumentNullException("participations");
  if (!ctx.repositoryInitialized) throw Framework::ArgumentNullException("repositoryInitialized");
  std::shared_ptr<MultipassTournamentsClaimPm> pm(new MultipassTournamentsClaimPm(std::move(ctx)));
  // The task is not awaited: Create returns the object at once, and the end of the start-up claim
  // is told only through `repositoryInitialized`.
  ClaimClosedAtStartUpAsync(pm);
  return pm;
}

MultipassTournamentsClaimPm::Task MultipassTournamentsClaimPm::ClaimClosedAtStartUpAsync(
    std::shared_ptr<MultipassTournamentsClaimPm> self) {
  // The two vectors run in parallel: ids[i] belongs to closed[i]. They are filled before the
  // request, so the loop over the dictionary is finished when the coroutine suspends.
  std::vector<std::string> ids;
  std::vector<MultipassTournamentParticipationDataPtr> closed;
  for (const auto& [id, participation] : *self->_ctx.participations) {
    if (!participation || participation->state->Value() != State::CLOSE) continue;
    ids.push_back(id);
    closed.push_back(participation);
  }
  // Sent also without a closed one.
  try {
    auto request = self->KeepOperation(self->_ctx.apiClient->ClaimParticipationSliceRewardAsync(ids));
    std::vector<std::string> claimed = co_await request;
    // Only what was asked for, each once, whatever the answer repeats.
    for (size_t i = 0; i < ids.size(); ++i)
      if (std::find(claimed.begin(), claimed.end(), ids[i]) != claimed.end()) self->Apply(closed[i]);
  } catch (...) {
    // A failed batch is only logged, so that the start-up still reaches the subscriptions and the
    // Notify below. Without that the owner would wait for the claims in vain.
    Debug::LogException(std::current_exception());
  }
  // Own subscriptions: they may bind `this`.
  self->AddUnsafe(self->_ctx.participations->ObserveAdd()->Subscribe(
      [pm = self.get()](const auto& added) { pm->OnStored(added.Value); }));
  self->AddUnsafe(self->_ctx.participations->ObserveReplace()->Subscribe(
      [pm = self.get()](const auto& replaced) { pm->OnStored(replaced.NewValue); }));
  // Comes after the subscriptions, so whoever reacts to it by storing a closed participation is
  // already heard.
  self->_ctx.repositoryInitialized->Notify();
}

void MultipassTournamentsClaimPm::OnStored(const MultipassTournamentParticipationDataPtr& participation) {
  if (IsDisposed() || !participation || participation->state->Value() != State::CLOSE) return;
  // The insert is both test and mark: a record stored closed twice while its request runs gives
  // one request, not two.
  if (!_claimProcesses.insert(participation->id).second) return;
  ClaimAsync(Self(), participation);
}

MultipassTournamentsClaimPm::Task MultipassTournamentsClaimPm::ClaimAsync(
    std::shared_ptr<MultipassTournamentsClaimPm> self, MultipassTournamentParticipationDataPtr participation) {
  std::exception_ptr failure;
  try {
    auto request = self->KeepOperation(self->_ctx.apiClient->ClaimParticipationRewardAsync(participation->id));
    co_await request;
  } catch (...) {
    failure = std::current_exception();
  }
  // Freed on success and on failure alike. After a failure the id must be out of the set, or
  // OnStored would turn the participation away for good.
  self->_claimProcesses.erase(participation->id);
  if (failure) {
    Debug::LogException(failure);
    co_return;
  }
  self->Apply(participation);
}

void MultipassTournamentsClaimPm::Apply(const MultipassTournamentParticipationDataPtr& participation) {
  const Data::RewardData& reward = participation->ownTotalReward;
  const uint32_t ticketsBefore = _ctx.tickets->Value();
  const double tokensBefore = _ctx.tokens->Value();
  // With 5 tickets and a reward of 3 the balance becomes 8. The balances from before are kept in
  // locals because the analytics calls below report both sides of the change.
  _ctx.tickets->SetValue(ticketsBefore + reward.tickets);
  _ctx.tokens->SetValue(Framework::MoveBalance(tokensBefore, Framework::Decimal::FromDouble(reward.tokens)));

  if (auto& analytics = _ctx.analytics) {
    // The participation holds its tournament weakly. If that is gone, the events still go out,
    // with empty tournament id and name.
    auto tournament = participation->tournament.lock();
    const std::string tournamentId = tournament ? tournament->id : std::string();
    const std::string systemName = tournament ? tournament->systemName : std::string();
    if (reward.tickets > 0)
      analytics->CurrencyEarn(CURRENCY_SOURCE, reward.tickets, "tickets", ticketsBefore, _ctx.tickets->Value(),
                              tournamentId, systemName, participation->roomId);
    if (reward.tokens > 0)
      analytics->CurrencyEarn(CURRENCY_SOURCE, reward.tokens, "tokens", tokensBefore, _ctx.tokens->Value(),
                              tournamentId, systemName, participation->roomId);
    // No medal balance is kept here, so both balances are reported as 0.
    if (reward.medals > 0)
      analytics->CurrencyEarn(CURRENCY_SOURCE, reward.medals, "medals", 0, 0, tournamentId, systemName,
                              participation->roomId);
    analytics->RoomEnd(tournamentId, participation->id, participation->roomId, participation->roomCreateDateTime,
                       participation->roomCloseDateTime, participation->ownBestScore, participation->ownBestPlace,
                       reward.tokens, reward.medals);
  }

  // The server has paid, so the balances move whatever happened to the record meanwhile; but
  // it is stored back only while the dictionary still holds this very record: one the
  // repository dropped (its tournament withdrawn) is disposed and must not come back.
  MultipassTournamentParticipationDataPtr stored;
  // Comparing the pointers, not just the id, matters: a tournament removed and fetched again can
  // bring a new record under the same id, and the old one must not replace it.
  if (!_ctx.participations->TryGetValue(participation->id, stored) || stored != participation) {
    DEBUG_LOG_WARNING("MultipassTournamentsClaimPm: participation " + participation->id +
                      " was dropped while its reward was claimed; the claim is not stored");
    return;
  }
  // The state has to change before the store. Set raises a replace event that leads into OnStored,
  // and the id has already left `_claimProcesses`, so only the state CLAIMED keeps it from being
  // claimed again.
  participation->state->SetValue(State::CLAIMED);
  _ctx.participations->Set(participation->id, participation);
}

}  // namespace Vornek::Quintar::Tournaments
