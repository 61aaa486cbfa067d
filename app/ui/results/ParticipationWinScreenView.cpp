/*
 * Fills the win screen from one context: the place as a localized ordinal, the rewards and a
 * matching background. The label and PlaceToOrdinal take their wording from the same OrdinalTerm.
 */
#include "app/ui/results/ParticipationWinScreenView.h"

#include "app/ui/results/ResultsText.h"
#include "app/ui/tournaments/ScreenButtons.h"
#include "app/ui/tournaments/TournamentRewardElementView.h"
#include "framework/localization/LocalizationChange.h"
#include "framework/localization/TextLabelLocalizedTextExtension.h"
#include "framework/text/Formatter.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

using Framework::Text::Formatter;
using ResultsText::SetActive;

const char* ParticipationWinScreenView::OrdinalTerm(uint32_t place) {
  return TournamentRewardElementView::PlaceTerm(place);
}

std::string ParticipationWinScreenView::PlaceToOrdinal(uint32_t place) {
  return Formatter::Format(Framework::Localization::TranslateForDisplay(OrdinalTerm(place)), place);
}

void ParticipationWinScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  ScreenButtons::Bind(closeScreenButton, _ctx.closeScreenCommand);
  const uint32_t place = _ctx.place;
  ::Rx::AddTo(Framework::Localization::TextLabelLocalizedTextExtension::FromLocalizedText(
                  placeText, OrdinalTerm(place), place,
                  [](const std::string& text, const uint32_t& p) { return Formatter::Format(text, p); }),
              *this);
  const auto& reward = _ctx.reward;
  // A reward of zero hides its whole root; the text below is still set, but under a hidden parent.
  SetActive(tokensRoot, reward.tokens > 0);
  ResultsText::SetText(tokensValue, Formatter::Format("$ {0}", reward.tokens));
  SetActive(medalsRoot, reward.medals != 0);
  ResultsText::SetText(medalsValue, Formatter::Format("{0}", reward.medals));
  // All are switched off first, so a second call cannot leave two backgrounds showing.
  for (const auto& background : backgrounds) SetActive(background, false);
  // Places 1 to 3 use indexes 0 to 2. Other places, 0 included, choose by prize: place 5 with
  // tokens gets TOKENS_PRIZE_BG_INDEX, without them PRIZE_BG_INDEX. If the list is too short for
  // the index, no background is shown.
  size_t shown = place >= 1 && place <= 3 ? place - 1 : reward.tokens > 0 ? TOKENS_PRIZE_BG_INDEX : PRIZE_BG_INDEX;
  if (shown < backgrounds.size()) SetActive(backgrounds[shown], true);
}

void ParticipationWinScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
