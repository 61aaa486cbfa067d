/*
 * Fills one leaderboard row from its context and passes the prize and rank on to child views,
 * skipping those that are not set.
 */
#include "app/ui/results/DetailedParticipationLeaderboardElementView.h"

#include "app/ui/results/ResultsText.h"

namespace Vornek::Quintar::UI {

using ResultsText::SetActive;

void DetailedParticipationLeaderboardElementView::SetCtx(const Ctx& ctx) {
  const auto& user = ctx.userData;
  // The row must already be at its final sibling index, as parity is read just here; index 0
  // counts as even.
  const bool odd = gameObject().SiblingIndex() % 2 == 1;
  SetActive(background, !user.isOwn && odd);
  SetActive(evenBackground, !user.isOwn && !odd);
  SetActive(playerBackground, user.isOwn);
  ResultsText::SetName(nameText, user.name);
  ResultsText::SetText(scoreText, ResultsText::Score(user.score));
  if (auto* reward = rewardElementView.Get()) reward->SetCtx({ctx.tokens, ctx.medals, ctx.hideEmptyRewards});
  if (auto* rank = rankElementView.Get()) rank->SetCtx(user.place);
}

}  // namespace Vornek::Quintar::UI
