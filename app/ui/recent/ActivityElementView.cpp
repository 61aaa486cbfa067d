/*
 * Fills one history row from an activity. SetCtx writes the title, place, rewards and icons, and
 * keeps a language subscription that rewrites only the place sentence. A new activity or the row's
 * destruction ends that subscription.
 */
#include "app/ui/recent/ActivityElementView.h"

#include "app/competition/activities/ActivityData.h"
#include "app/ui/tournaments/TournamentRewardElementView.h"
#include "framework/localization/LocalizationChange.h"
#include "framework/text/Formatter.h"

namespace Vornek::Quintar::UI {

namespace {

using Activities::ActivityType;
using Framework::Text::Formatter;

void SetActive(const Engine::GameObjectHandle& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}
void SetText(const Engine::ComponentHandle<Engine::UI::Text>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetText(text);
}

}  // namespace

const char* ActivityElementView::PlaceTerm(uint32_t place) { return TournamentRewardElementView::PlaceTerm(place); }

// The place is passed to the translated term as its argument, and the result is in turn the
// argument of the place message.
std::string ActivityElementView::PlaceToOrdinal(uint32_t place) {
  return Formatter::Format(Framework::Localization::TranslateForDisplay(PlaceTerm(place)), place);
}

void ActivityElementView::SetCtx(Data::ProfileData::ActivityPtr activity) {
  _activity = std::move(activity);
  // Ended before the null check, so that a call with no activity leaves no subscription running
  // for the former one.
  if (_placeText) _placeText->Dispose();
  if (!_activity) return;
  SetText(titleText, _activity->name);
  const auto writePlace = [this] {
    if (!_activity) return;
    SetText(placeText, Formatter::Format(Framework::Localization::TranslateForDisplay(PLACE_MESSAGE_TERM),
                                         PlaceToOrdinal(_activity->place)));
  };
  writePlace();
  _placeText = std::make_shared<Framework::Localization::LocalizationChange>(writePlace);

  const auto& reward = _activity->reward;
  // The containers decide what is seen, while the labels are written in either case: with 2 medals
  // and 0 tokens the medals show and the token label is filled but hidden.
  SetActive(medalsRewardContainer, reward.medals != 0);
  SetText(medalsRewardText, std::to_string(reward.medals));
  SetActive(tokensRewardContainer, reward.tokens > 0);
  SetText(tokensRewardText, "$" + Formatter::ToString(reward.tokens, "0.##"));

  const auto type = _activity->type;
  // Each icon is set on or off explicitly, so a row given another activity loses its former icon.
  // A type that matches none of the four shows no icon.
  SetActive(ufoGameIcon, type == ActivityType::UFO_TOURNAMENT);
  SetActive(blocksGameIcon, type == ActivityType::BLOCKS_TOURNAMENT);
  SetActive(proLeagueIcon, type == ActivityType::MEDALS_LEADERBOARD);
  SetActive(ultimateLeagueIcon, type == ActivityType::GAME_SCORE_LEADERBOARD);
}

void ActivityElementView::OnDestroyed() {
  if (_placeText) _placeText->Dispose();
  _placeText.reset();
  _activity.reset();
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
