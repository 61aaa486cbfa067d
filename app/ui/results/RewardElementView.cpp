/*
 * Fills a prize cell from one context, writing both texts before deciding whether empty parts are
 * hidden.
 */
#include "app/ui/results/RewardElementView.h"

#include <string>

#include "app/ui/results/ResultsText.h"

namespace Vornek::Quintar::UI {

void RewardElementView::SetCtx(const Ctx& ctx) {
  ResultsText::SetText(rewardTokensText, ctx.tokens != 0 ? "$" + ResultsText::Tokens(ctx.tokens) : "-");
  ResultsText::SetText(rewardMedalsText, ctx.medals != 0 ? std::to_string(ctx.medals) : "-");
  // Without hideEmpty the containers keep whatever active state they had.
  if (!ctx.hideEmpty) return;
  ResultsText::SetActive(tokensContainer, ctx.tokens != 0);
  ResultsText::SetActive(medalsContainer, ctx.medals != 0);
}

}  // namespace Vornek::Quintar::UI
