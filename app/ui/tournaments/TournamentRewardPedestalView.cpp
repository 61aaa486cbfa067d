/*
 * Writes one place's prize into its labels, skipping a missing one. Tokens show two decimals at
 * most: 5 reads "$5" and 2.5 reads "$2.5".
 */
#include "app/ui/tournaments/TournamentRewardPedestalView.h"

#include <string>

#include "framework/text/Formatter.h"

namespace Vornek::Quintar::UI {

void TournamentRewardPedestalView::SetCtx(double rewardTokens, uint32_t rewardMedals) {
  if (auto* text = rewardTokensText.Get()) text->SetText(Framework::Text::Formatter::Format("${0:0.##}", rewardTokens));
  if (auto* text = rewardMedalsText.Get()) text->SetText(std::to_string(rewardMedals));
}

}  // namespace Vornek::Quintar::UI
