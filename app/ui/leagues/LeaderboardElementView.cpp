/*
 * Fills one ranked row with its name, score, reward and rank; the league screen calls it for list
 * rows and for the sticky copy, and sets the avatar itself.
 */
#include "app/ui/leagues/LeaderboardElementView.h"

#include <string>

#include "app/ui/results/ResultsText.h"

namespace Vornek::Quintar::UI {

using ResultsText::SetActive;

void LeaderboardElementView::SetCtx(const Ctx& ctx) {
  const auto& user = ctx.userData;
  ResultsText::SetName(nameText, user.name);
  ResultsText::SetText(scoreText, std::to_string(user.score));
  ResultsText::SetText(tokensRewardText,
                       ctx.rewardData.tokens > 0 ? "$" + ResultsText::Tokens(ctx.rewardData.tokens) : "");
  // Medals rows set the flag, so there the player's row shows neither stripe.
  const bool backgrounds = !(hideBackgroundsOnOwnRow && user.isOwn);
  SetActive(background, backgrounds && user.place % 2 == 1);
  SetActive(evenBackground, backgrounds && user.place % 2 == 0);
  SetActive(playerBackground, user.isOwn);
  if (auto* rank = rankView.Get()) rank->SetCtx(user.place);
}

}  // namespace Vornek::Quintar::UI
