/*
 * Turns finished participations into credited balances: a start-up pass walks a snapshot of the
 * repository, and subscriptions to added and replaced entries take over after it. Both routes go
 * through TryClaimParticipation, which filters by room state and round and reserves the id in
 * `_claimProcesses`; ClaimAsync then makes the server call, credits the reward, marks the room and
 * asks for a refresh. That refresh stores the participation again and so leads back to
 * TryClaimParticipation, where the id, still reserved, turns it away.
 */
#include "app/competition/single/TournamentsClaimPm.h"

#include <vector>

#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/text/Decimal.h"

namespace Vornek::Quintar::Tournaments {

using Data::RoomState;

std::shared_ptr<TournamentsClaimPm> TournamentsClaimPm::Create(Ctx ctx) {
  if (!ctx.tickets) throw Framework::ArgumentNullException("tickets");
  if (!ctx.tokens) throw Framework::ArgumentNullException("tokens");
  if (!ctx.apiClient) throw Framework::ArgumentNullException("apiClient");
  if (!ctx.participations) throw Framework::ArgumentNullException("participations");
  if (!ctx.repositoryInitialized) throw Framework::ArgumentNullException("repositoryInitialized");
  if (!ctx.updateTournamentParticipationCommand)
    throw Framework::ArgumentNullException("updateTournamentParticipationCommand");
  std::shared_ptr<TournamentsClaimPm> pm(new TournamentsClaimPm(std::move(ctx)));
  StartAsync(pm);
  return pm;
}

Framework::Async::Task<> TournamentsClaimPm::StartAsync(std::shared_ptr<TournamentsClaimPm> self) {
  // A copy, because each claim awaits and its refresh writes to the same dictionary, which would
  // upset a running iteration.
  std::vector<TournamentParticipationDataPtr> snapshot;
  for (const auto& [id, participation] : *self->_ctx.participations) snapshot.push_back(participation);
  for (const auto& participation : snapshot) {
    auto claim = self->TryClaimParticipation(participation);
    // One at a time: the next claim starts when this one has ended. ClaimAsync logs its failures
    // instead of passing them on, so a refused claim stops neither the rest nor the Notify below.
    co_await claim;
  }
  // Own subscriptions: they may bind `this`.
  auto* pm = self.get();
  self->AddUnsafe(self->_ctx.participations->ObserveAdd()->Subscribe(
      [pm](const auto& added) { pm->TryClaimParticipation(added.Value); }));
  self->AddUnsafe(self->_ctx.participations->ObserveReplace()->Subscribe(
      [pm](const auto& replaced) { pm->TryClaimParticipation(replaced.NewValue); }));
  self->_ctx.repositoryInitialized->Notify();
}

Framework::Async::Task<> TournamentsClaimPm::TryClaimParticipation(TournamentParticipationDataPtr participation) {
  if (IsDisposed() || !participation || !participation->tournament) return Framework::Async::Task<>::CompletedTask();
  const auto& room = participation->currentRoom->Value();
  if (!room || !room->round) return Framework::Async::Task<>::CompletedTask();
  const RoomState state = room->state->Value();
  const size_t rounds = participation->tournament->rounds.size();
  // Only the last round pays. With 3 rounds the index must be 2, so a WIN at index 1 is passed
  // over; `rounds == 0` is tested first because `rounds - 1` would wrap around to the largest
  // size_t.
  if ((state != RoomState::WIN && state != RoomState::LOSE) || rounds == 0 || room->round->index != rounds - 1)
    return Framework::Async::Task<>::CompletedTask();
  // The insert is test and reservation in one: a second store of the same participation during its
  // claim finds the id taken and gets a completed task.
  if (!_claimProcesses.insert(participation->id).second) return Framework::Async::Task<>::CompletedTask();
  return ClaimAsync(Self(), std::move(participation));
}

Framework::Async::Task<> TournamentsClaimPm::ClaimAsync(std::shared_ptr<TournamentsClaimPm> self,
                                                        TournamentParticipationDataPtr participation) {
  const std::string id = participation->id;
  // Held by value, since the refresh may point currentRoom at another room while this coroutine
  // waits.
  const RoomDataPtr room = participation->currentRoom->Value();
  std::exception_ptr failure;
  try {
    auto claim =
        self->KeepOperation(self->_ctx.apiClient->ClaimParticipationRewardAsync(participation->tournament->id, id));
    co_await claim;
    // Reached only when the await did not throw, so a refused claim leaves the balances as they
    // were.
    self->Credit(*participation, *room);
    // Paid: the room is claimed whatever the refresh below brings.
    room->state->SetValue(RoomState::CLAIMED);
    auto operation = std::make_shared<UpdateTournamentParticipationOperation>(UpdateTournamentParticipationContext{id});
    // TournamentsPm answers this by fetching the participation; the await below throws its failure
    // into the catch.
    self->_ctx.updateTournamentParticipationCommand->Execute(operation);
    TournamentParticipationDataPtr refreshed = co_await operation;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) Debug::LogException(failure);
  // Reached on success and failure alike: an id left in the set would block each later try.
  self->_claimProcesses.erase(id);
}

void TournamentsClaimPm::Credit(const TournamentParticipationData& participation, const RoomData& room) {
  const Data::RewardData& reward = room.ownReward;
  // Read before the balances move, as analytics gets both sides: 5 tickets and a reward of 3 are
  // reported as 5 before and 8 after.
  const uint32_t ticketsBefore = _ctx.tickets->Value();
  const double tokensBefore = _ctx.tokens->Value();
  _ctx.tickets->SetValue(ticketsBefore + reward.tickets);
  _ctx.tokens->SetValue(Framework::MoveBalance(tokensBefore, Framework::Decimal::FromDouble(reward.tokens)));
  auto& analytics = _ctx.analytics;
  if (!analytics) return;
  const auto& tournament = *participation.tournament;
  if (reward.tickets != 0)
    analytics->CurrencyEarn(CURRENCY_SOURCE, reward.tickets, "tickets", ticketsBefore, _ctx.tickets->Value(),
                            tournament.id, tournament.systemName, room.id);
  if (reward.tokens > 0)
    analytics->CurrencyEarn(CURRENCY_SOURCE, reward.tokens, "tokens", tokensBefore, _ctx.tokens->Value(), tournament.id,
                            tournament.systemName, room.id);
  // No medal balance changes here, so both balance figures are 0.
  if (reward.medalsTotal != 0)
    analytics->CurrencyEarn(CURRENCY_SOURCE, reward.medalsTotal, "medals", 0, 0, tournament.id, tournament.systemName,
                            room.id);
  analytics->RoomEnd(tournament.id, participation.id, room.id, room.startDateTime, room.finishDateTime, room.ownScore,
                     room.ownPlace, reward.tokens, reward.medals);
}

}  // namespace Vornek::Quintar::Tournaments
