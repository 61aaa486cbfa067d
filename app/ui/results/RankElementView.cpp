/*
 * Switches a rank cell between its two forms, hiding all icons before showing one so that a reused
 * row keeps none from before.
 */
#include "app/ui/results/RankElementView.h"

#include <string>

#include "app/ui/results/ResultsText.h"

namespace Vornek::Quintar::UI {

using ResultsText::SetActive;

void RankElementView::SetCtx(int64_t place) {
  ResultsText::SetText(rankText, std::to_string(place));
  ResultsText::SetText(iconRankText, std::to_string(place));
  const bool withIcon = place >= 1 && place <= static_cast<int64_t>(icons.size());
  for (const auto& icon : icons) SetActive(icon, false);
  // Places count from 1, icons from 0: place 2 shows icons[1].
  if (withIcon) SetActive(icons[static_cast<size_t>(place - 1)], true);
  if (auto* t = iconRankText.Get()) t->gameObject().SetActive(withIcon);
  if (auto* t = rankText.Get()) t->gameObject().SetActive(!withIcon);
}

}  // namespace Vornek::Quintar::UI
