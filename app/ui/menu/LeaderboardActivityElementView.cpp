/*
 * Fills the row from one participation and keeps it current by reading it again, not by
 * subscribing to its values. Refresh redraws everything but the time left, on the list's trigger
 * and whenever the application screens are shown; a separate one-minute timer redraws the time
 * left. Both start from SetCtx, and both leave the texts alone when there is no participation.
 */
#include "app/ui/menu/LeaderboardActivityElementView.h"

#include <algorithm>
#include <chrono>

#include "engine/Time.h"
#include "framework/text/Formatter.h"
#include "rx/AddTo.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::UI {

namespace {

using Framework::Text::Formatter;
using State = Data::LeaderboardParticipationState;

void SetActive(const Engine::GameObjectHandle& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}
void SetText(const Engine::ComponentHandle<Engine::UI::Text>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetText(text);
}
// Pads values from 0 to 9, so 7 gives "07"; longer ones such as 123 stay whole.
std::string TwoDigits(long long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string LeaderboardActivityElementView::RemainingTime(Framework::DateTime finish, Framework::DateTime now) {
  using namespace std::chrono;
  // The cast drops seconds, and the lower bound covers both the last seconds and a finish already
  // past: 30 seconds left reads "00h 01m".
  const auto left = std::max(duration_cast<minutes>(finish - now), minutes(1));
  // With 51 h 40 min left, 51 / 24 gives 2 days and 51 % 24 gives 3 hours, so the result is "02d
  // 03h" and the minutes are dropped.
  const auto days = duration_cast<hours>(left).count() / 24;
  const auto hoursOfDay = duration_cast<hours>(left).count() % 24;
  if (days == 0) return TwoDigits(hoursOfDay) + "h " + TwoDigits(left.count() % 60) + "m";
  return TwoDigits(days) + "d " + TwoDigits(hoursOfDay) + "h";
}

void LeaderboardActivityElementView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (auto* button = showLeaderboardButton.Get())
    button->AddOnClick([this] {
      if (_ctx.showLeaderboardScreenCommand && _ctx.data) _ctx.showLeaderboardScreenCommand->Execute(_ctx.data);
    });
  Refresh();
  if (_ctx.updateElementsTrigger) ::Rx::AddTo(_ctx.updateElementsTrigger->Subscribe([this] { Refresh(); }), *this);
  if (_ctx.applicationScreensDisplayState)
    ::Rx::AddTo(_ctx.applicationScreensDisplayState->Subscribe([this](const bool& shown) {
      if (shown) Refresh();
    }),
                *this);
  // Called directly because the interval gives its first value only after a full period.
  RefreshRemainingTime();
  ::Rx::AddTo(::Rx::Observable::Interval(Engine::TimeKind::Real, 60)->Subscribe([this](const uint64_t&) {
    RefreshRemainingTime();
  }),
              *this);
}

void LeaderboardActivityElementView::Refresh() {
  const auto& p = _ctx.data;
  if (!p || !p->leaderboard) return;  // the template's texts stay
  SetText(titleText, p->leaderboard->name);
  SetText(dateText, Formatter::Format("#{0:MM.dd}", p->startTime));
  // Place 0 means the player has none yet, so the container hides the text that is still set
  // below.
  const uint32_t place = p->ownPlace->Value();
  SetActive(yourPlaceContainer, place != 0);
  SetText(yourPlaceText, "Your Place: " + std::to_string(place));
  const auto state = p->state->Value();
  // A state outside these four hides both containers.
  SetActive(waitingStatusContainer, state == State::PREPARE || state == State::IN_PROGRESS);
  SetActive(completedStatusContainer, state == State::COMPLETED || state == State::CLOSED);
  // Up to two decimals without trailing zeros: 50 reads "$50" and 12.5 reads "$12.5".
  SetText(rewardText, "$" + Formatter::ToString(p->leaderboard->totalReward.tokens, "0.##"));
}

void LeaderboardActivityElementView::RefreshRemainingTime() {
  if (_ctx.data) SetText(remainingTimeText, RemainingTime(_ctx.data->finishTime, Engine::Time::UtcNow()));
}

void LeaderboardActivityElementView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
