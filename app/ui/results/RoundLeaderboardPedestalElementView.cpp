/*
 * Fills one pedestal from a user and a reward and tints it by ownership. The avatar and the
 * pedestal's own visibility are left to the caller.
 */
#include "app/ui/results/RoundLeaderboardPedestalElementView.h"

#include <string>

#include "app/ui/results/ResultsText.h"

namespace Vornek::Quintar::UI {

void RoundLeaderboardPedestalElementView::SetCtx(const Ctx& ctx) {
  const auto& user = ctx.userData;
  const auto& reward = ctx.rewardData;
  ResultsText::SetName(nameText, user.name);
  ResultsText::SetText(scoreText, ResultsText::Score(user.score));
  const uint32_t medals = user.isOwn ? reward.medalsTotal : reward.medals;
  // The empty string also serves as the flag that hides the tokens container below: 2.5 gives "$
  // 2.5" and a visible container, 0 gives "" and a hidden one.
  const std::string tokens = reward.tokens > 0 ? "$ " + ResultsText::Tokens(reward.tokens) : "";
  const std::string medalsText = medals != 0 ? std::to_string(medals) : "-";
  ResultsText::SetText(tokensRewardText, tokens);
  ResultsText::SetText(medalsRewardText, medalsText);
  ResultsText::SetActive(tokensRewardContainer, !tokens.empty());
  ResultsText::SetActive(medalsRewardContainer, !medalsText.empty());
  if (auto* image = backgroundImage.Get()) image->SetColor(user.isOwn ? ownBackgroundColor : backgroundColor);
}

}  // namespace Vornek::Quintar::UI
