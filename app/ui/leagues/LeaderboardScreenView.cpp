/*
 * Fills the league screen from one participation in SetCtx, then keeps the countdown moving by a
 * real-time timer and, where the subclass asks for it, on a language change. The two subclasses
 * supply the rows root and the small rules that differ. UpdateContentContainerSize stands apart
 * from SetCtx because it measures the rows, so it has to run after they have been created.
 */
#include "app/ui/leagues/LeaderboardScreenView.h"

#include <string>
#include <utility>

#include "app/ui/leagues/LeagueTimeText.h"
#include "app/ui/results/ResultsText.h"
#include "engine/Time.h"
#include "framework/localization/TextLabelLocalizedTextExtension.h"
#include "framework/text/Formatter.h"
#include "rx/AddTo.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::UI {

namespace {

using Framework::Localization::TranslateForDisplay;

LeagueTimeText::Units Units() {
  return {TranslateForDisplay(LeaderboardScreenView::DAY_TERM), TranslateForDisplay(LeaderboardScreenView::HOUR_TERM),
          TranslateForDisplay(LeaderboardScreenView::MINUTE_TERM)};
}

// The click handler holds the command weakly, so a button does not keep its command alive; once
// the owner has released it, a click does nothing. A missing button or command leaves the button
// unbound.
void BindButton(const Engine::ComponentHandle<Engine::UI::Button>& handle,
                const std::shared_ptr<::Rx::ReactiveCommand<>>& command) {
  auto* button = handle.Get();
  if (!button || !command) return;
  std::weak_ptr<::Rx::ReactiveCommand<>> weak = command;
  button->AddOnClick([weak] {
    if (auto c = weak.lock()) c->Execute();
  });
}

}  // namespace

void LeaderboardScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (!_ctx.data || !_ctx.data->leaderboard) return;
  const auto& data = *_ctx.data;
  const auto& league = *data.leaderboard;
  ResultsText::SetText(titleText, league.name);
  ResultsText::SetText(dateText, LeagueTimeText::StartTime(data.startTime, Units()));
  ::Rx::AddTo(Framework::Localization::TextLabelLocalizedTextExtension::FromLocalizedText(
                  placeText, YOUR_PLACE_TERM, data.ownPlace->Value(),
                  [](const std::string& text, const uint32_t& place) {
                    return Framework::Text::Formatter::Format(text, place);
                  }),
              *this);
  BindButton(closeScreenButton, _ctx.closeScreenCommand);
  for (const auto& button : howToPlayButtons) BindButton(button, _ctx.showHowToPlayScreenCommand);
  ResultsText::SetText(prizeValueText, "$" + ResultsText::Tokens(league.totalReward.tokens));
  const bool running = data.state->Value() == Data::LeaderboardParticipationState::IN_PROGRESS;
  ResultsText::SetActive(progressStatusContainer, running);
  // Place 0 stands for no place yet, so this status stays hidden then, whether or not the league
  // is running.
  ResultsText::SetActive(completeStatusContainer, data.ownPlace->Value() != 0);
  // With the countdown hidden, the date moves to the countdown's height and keeps its own x.
  if (!running)
    if (auto* date = dateContainer.Get(); date && remainingTimeContainer)
      date->SetAnchoredPosition({date->AnchoredPosition().x, remainingTimeContainer->AnchoredPosition().y});
  ::Rx::AddTo(::Rx::Observable::Interval(Engine::TimeKind::Real, COUNTDOWN_PERIOD_SECONDS)
                  ->Subscribe([this](const uint64_t&) { UpdateRemainingTime(); }),
              *this);
  if (CountdownFollowsLanguage()) languageChange.emplace([this] { UpdateRemainingTime(); });
  // The timer first fires after a full period, so without this call the countdown would stay blank
  // for a minute.
  UpdateRemainingTime();
}

void LeaderboardScreenView::UpdateRemainingTime() {
  if (!_ctx.data) return;
  ResultsText::SetText(remainingTimeValueText,
                       LeagueTimeText::RemainingTime(_ctx.data->finishTime, Engine::Time::UtcNow(), Units()));
}

// Adds the rows' height to the height the content already has, so a second call would count the
// same rows again. The first row's height stands for all of them: 12 rows of height 100, two of
// them hidden, add 1200 in the game-score screen and 1000 in the medals one.
void LeaderboardScreenView::UpdateContentContainerSize() {
  auto* content = contentContainer.Get();
  auto* rows = RowsRoot();
  if (!content || !rows || rows->ChildCount() == 0) return;
  size_t counted = 0;
  for (auto* row : rows->Children())
    if (CountsHiddenRows() || row->ActiveSelf()) ++counted;
  const float rowHeight = Engine::UI::RectTransform::Of(*rows->GetChild(0)).Size().y;
  const auto size = content->Size();
  content->SetSize({size.x, size.y + rowHeight * static_cast<float>(counted)});
}

void LeaderboardScreenView::OnDestroyed() {
  // The language callback captures this, so it goes first; after the context is cleared,
  // UpdateRemainingTime returns at its data check.
  languageChange.reset();
  _ctx = {};
  BaseComponent::OnDestroyed();
}

Engine::GameObject* GameScoreLeaderboardScreenView::RowsRoot() const {
  auto* container = leaderboardContainerView.Get();
  return container ? container->leaderboardElementsRoot.Get() : nullptr;
}

Engine::GameObject* MedalsLeaderboardScreenView::RowsRoot() const {
  auto* container = medalsLeaderboardContainerView.Get();
  return container ? container->leaderboardElementsRoot.Get() : nullptr;
}

}  // namespace Vornek::Quintar::UI
