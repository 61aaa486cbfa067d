/*
 * Activates a free-seat row and fills it with its rank and prize.
 */
#include "app/ui/results/EmptyParticipationLeaderboardElementView.h"

#include "app/ui/results/ResultsText.h"

namespace Vornek::Quintar::UI {

void EmptyParticipationLeaderboardElementView::SetCtx(const Ctx& ctx) {
  gameObject().SetActive(true);
  // Read once, so the row must already be in its place among its siblings; the first one, index 0,
  // gets evenBackground.
  const bool odd = gameObject().SiblingIndex() % 2 == 1;
  ResultsText::SetActive(background, odd);
  ResultsText::SetActive(evenBackground, !odd);
  if (auto* reward = rewardElementView.Get()) reward->SetCtx({ctx.tokens, ctx.medals, ctx.hideEmptyRewards});
  if (auto* rank = rankElementView.Get()) rank->SetCtx(ctx.rankPlace);
}

}  // namespace Vornek::Quintar::UI
