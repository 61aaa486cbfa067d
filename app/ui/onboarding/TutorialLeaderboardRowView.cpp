/*
 * Fills one ranking row from a user and a reward, keeping copies of both for later reading; a
 * text, avatar or mark that isn't set is skipped.
 */
#include "app/ui/onboarding/TutorialLeaderboardRowView.h"

#include "framework/text/Formatter.h"

namespace Vornek::Quintar::UI {

using Framework::Text::Formatter;

void TutorialLeaderboardRowView::SetAvatar(std::shared_ptr<RemoteSpritesStorage> spritesStorage,
                                           std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> avatarImage) {
  if (auto* avatar = avatarView.Get()) avatar->SetCtx({std::move(spritesStorage), std::move(avatarImage)});
}

void TutorialLeaderboardRowView::SetData(const Data::LeaderboardUserData& user, const Data::RewardData& reward) {
  _userData = user;
  _rewardData = reward;
  if (auto* text = placeText.Get()) text->SetText(std::to_string(user.place));
  if (auto* text = nameText.Get()) text->SetText(user.name);
  if (auto* text = scoreText.Get()) text->SetText(Formatter::Format("{0:N0}", user.score));
  if (auto* text = rewardText.Get()) {
    // Tokens show at most two decimals and medals appear only above zero: 2.5 tokens with 3 medals
    // give "$2.5 + 3 medals", without medals "$2.5".
    std::string shown = "$" + Formatter::ToString(reward.tokens, "0.##");
    if (reward.medals > 0) shown += " + " + std::to_string(reward.medals) + " medals";
    text->SetText(shown);
  }
  // Set both ways, so a row filled again for another user loses the mark.
  if (auto* mark = ownRowMark.Get()) mark->SetActive(user.isOwn);
}

}  // namespace Vornek::Quintar::UI
