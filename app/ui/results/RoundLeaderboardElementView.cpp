/*
 * Writes one table row from a user and a reward, and picks its background. The avatar is left
 * alone here, so whoever creates the row binds it separately.
 */
#include "app/ui/results/RoundLeaderboardElementView.h"

#include <string>

#include "app/ui/results/ResultsText.h"

namespace Vornek::Quintar::UI {

using ResultsText::SetActive;

void RoundLeaderboardElementView::SetCtx(const Ctx& ctx) {
  const auto& user = ctx.userData;
  const auto& reward = ctx.rewardData;
  ResultsText::SetText(placeText, std::to_string(user.place));
  ResultsText::SetName(nameText, user.name);
  ResultsText::SetText(scoreText, ResultsText::Score(user.score));
  const uint32_t medals = user.isOwn ? reward.medalsTotal : reward.medals;
  ResultsText::SetText(tokensRewardText, reward.tokens > 0 ? "$" + ResultsText::Tokens(reward.tokens) : "-");
  ResultsText::SetText(medalsRewardText, medals != 0 ? "<sprite index=0> " + std::to_string(medals) : "-");
  SetActive(playerBackground, user.isOwn);
  // An own row shows only the player's background. For others, place 3 is odd and takes the plain
  // one, place 4 the even one.
  SetActive(background, !user.isOwn && user.place % 2 == 1);
  SetActive(evenBackground, !user.isOwn && user.place % 2 == 0);
}

}  // namespace Vornek::Quintar::UI
