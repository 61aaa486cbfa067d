/*
 * Compares the active participation's place, prize and state with the values last seen, and
 * switches the dot on when one changes in a notable way. A new participation replaces the
 * subscriptions made for the previous one, and the show-leaderboard command switches the dot off
 * when it carries the id of the remembered participation.
 */
#include "app/ui/tournaments/LeaderboardViewNotificationPm.h"

#include "app/profile/data/LeaderboardData.h"

namespace Vornek::Quintar::UI {

using Data::LeaderboardParticipationState;

std::shared_ptr<LeaderboardViewNotificationPm> LeaderboardViewNotificationPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<LeaderboardViewNotificationPm>(new LeaderboardViewNotificationPm(std::move(ctx)));
  auto* self = pm.get();
  if (self->_ctx.activeLeaderboardParticipation)
    self->AddUnsafe(self->_ctx.activeLeaderboardParticipation->Subscribe(
        [self](const LeaderboardParticipation& participation) { self->OnParticipation(participation); }));
  if (self->_ctx.showLeaderboardScreenCommand)
    self->AddUnsafe(self->_ctx.showLeaderboardScreenCommand->Subscribe([self](const LeaderboardParticipation& shown) {
      const auto& current = self->currentLeaderboardParticipation;
      if (shown && current && shown->id == current->id) self->ShowDot(false);
    }));
  return pm;
}

void LeaderboardViewNotificationPm::OnParticipation(const LeaderboardParticipation& participation) {
  if (auto previous = std::exchange(currentLeaderboardParticipationSubscribes, nullptr)) previous->Dispose();
  // A null participation only drops the subscriptions: the last one stays remembered, so opening
  // its leaderboard still hides the dot.
  if (!participation) return;
  currentLeaderboardParticipation = participation;
  // Place and prize are stored before subscribing, so a subscription that replays the current
  // value finds nothing changed and shows no dot.
  currentPlace = participation->ownPlace->Value();
  isPrizePlace = participation->ownReward->Value().tokens > 0;
  isTop10 = currentPlace < 11;
  auto subscribes = std::make_shared<::Rx::CompositeDisposable>();
  currentLeaderboardParticipationSubscribes = subscribes;
  subscribes->Add(participation->state->Subscribe([this](const LeaderboardParticipationState& s) { OnState(s); }));
  subscribes->Add(participation->ownPlace->Subscribe([this](const uint32_t& place) { OnPlace(place); }));
  subscribes->Add(participation->ownReward->Subscribe([this](const Data::RewardData& reward) { OnReward(reward); }));
}

void LeaderboardViewNotificationPm::OnPlace(uint32_t place) {
  if (place == 0) return;
  // A lower place is better. From 8, a move to 6 shows the dot as a gain, 9 does not, and 11 does
  // for leaving the top 10. From 2, a move to 3 shows it for being within the top 5.
  if (place < currentPlace || (place > 10 && isTop10) || (place <= 5 && place != currentPlace)) ShowDot(true);
  currentPlace = place;
  isTop10 = place <= 10;
}

void LeaderboardViewNotificationPm::OnReward(const Data::RewardData& reward) {
  const bool prize = reward.tokens > 0;
  if (!prize && isPrizePlace) ShowDot(true);
  isPrizePlace = prize;
}

void LeaderboardViewNotificationPm::OnState(LeaderboardParticipationState state) {
  // Relies on the enum's order: every state above IN_PROGRESS counts as ended.
  if (state <= LeaderboardParticipationState::IN_PROGRESS || isCompleted) return;
  isCompleted = true;
  ShowDot(true);
}

void LeaderboardViewNotificationPm::ShowDot(bool shown) {
  if (auto* dot = _ctx.notificationView.Get()) dot->SetActive(shown);
}

void LeaderboardViewNotificationPm::OnDispose() {
  if (auto subscribes = std::exchange(currentLeaderboardParticipationSubscribes, nullptr)) subscribes->Dispose();
  currentLeaderboardParticipation = nullptr;
}

}  // namespace Vornek::Quintar::UI
