/*
 * Shows one league's prize and countdown, driven by a reactive property that holds the player's
 * participation. SetCtx wires the button and subscribes to the data; OnData then drops the
 * previous timer and language subscriptions and either hides the object for null or starts new
 * ones and fills the texts. Both subscriptions lead to UpdateRemainingTime, which reads the finish
 * time from _current, so OnData stores the participation before it asks for a refresh.
 */
#include "app/ui/tournaments/TournamentTabLeaderboardActivityView.h"

#include <algorithm>
#include <chrono>

#include "app/profile/data/LeaderboardData.h"
#include "engine/Time.h"
#include "framework/localization/LocalizationChange.h"
#include "framework/text/Formatter.h"
#include "rx/AddTo.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::UI {

namespace {

using Framework::Localization::TranslateForDisplay;
using Framework::Text::Formatter;

std::string TwoDigits(int64_t value) { return Formatter::ToString(value, "D2"); }

}  // namespace

std::string TournamentTabLeaderboardActivityView::RemainingTimeText(Framework::DateTime finish,
                                                                    Framework::DateTime now) {
  // A finish time already past gives a negative difference, so the floor covers it too: 20 seconds
  // left and an hour overdue both read as 00 hours 01 minute. The type is spelled out because
  // std::max needs both arguments to have the same one.
  const Framework::TimeSpan remaining = std::max<Framework::TimeSpan>(finish - now, std::chrono::minutes(1));
  const auto parts = Framework::SplitTimeSpan(remaining);
  // From one day on the hours are dropped, not rounded: 1 day 23 hours shows as 01 with the
  // singular term.
  if (parts.days <= 0)
    return TwoDigits(parts.hours) + TranslateForDisplay(HOUR_TERM) + " " + TwoDigits(parts.minutes) +
           TranslateForDisplay(MINUTE_TERM);
  return TwoDigits(parts.days) + " " + TranslateForDisplay(parts.days == 1 ? DAY_FULL_TERM : DAYS_FULL_TERM);
}

void TournamentTabLeaderboardActivityView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (auto* button = showLeaderboardButton.Get())
    button->AddOnClick([this] {
      // Checked at click time, because the handler is added once while the league behind it
      // changes.
      if (_ctx.showLeaderboardScreenCommand && _current) _ctx.showLeaderboardScreenCommand->Execute(_current);
    });
  if (_ctx.data)
    ::Rx::AddTo(_ctx.data->Subscribe([this](const LeaderboardParticipation& value) { OnData(value); }), *this);
}

void TournamentTabLeaderboardActivityView::OnData(const LeaderboardParticipation& participation) {
  // Comes first so that a second value doesn't leave two timers running, and so that the null
  // branch below leaves none.
  StopUpdates();
  _current = participation;
  if (!participation) {
    gameObject().SetActive(false);
    return;
  }
  timerSubscription =
      ::Rx::Observable::Interval(Engine::TimeKind::Real, COUNTDOWN_PERIOD_SECONDS)->Subscribe([this](const uint64_t&) {
        UpdateRemainingTime();
      });
  localizationSubscription =
      std::make_shared<Framework::Localization::LocalizationChange>([this] { UpdateRemainingTime(); });
  // A participation without its leaderboard shows $0. The format drops trailing zeros: 12.50
  // becomes $12.5.
  const double tokens = participation->leaderboard ? participation->leaderboard->totalReward.tokens : 0;
  if (auto* text = prizeValueText.Get()) text->SetText("$" + Formatter::ToString(tokens, "0.##"));
  // The interval's first tick comes after a full period, so without this call the old text would
  // stay for up to a minute.
  UpdateRemainingTime();
  gameObject().SetActive(true);
}

void TournamentTabLeaderboardActivityView::UpdateRemainingTime() {
  if (!_current) return;
  if (auto* text = remainingTimeValueText.Get())
    text->SetText(RemainingTimeText(_current->finishTime, Engine::Time::UtcNow()));
}

void TournamentTabLeaderboardActivityView::StopUpdates() {
  // The member is emptied before Dispose, so a repeated call finds null and does nothing.
  if (auto timer = std::exchange(timerSubscription, nullptr)) timer->Dispose();
  if (auto change = std::exchange(localizationSubscription, nullptr)) change->Dispose();
}

void TournamentTabLeaderboardActivityView::OnDestroyed() {
  StopUpdates();
  _current = nullptr;
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
