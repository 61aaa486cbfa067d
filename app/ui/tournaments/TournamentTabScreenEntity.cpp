/*
 * Connects the tab's view to the profile's reactive data and opens the tab's pop-ups. Create
 * constructs the entity and then calls Build, which makes the child entities, hands the league
 * entries their data and subscribes to the rest. Medals gather in lastMedals, from participations
 * that close and from the activities kept when the result screen was requested; a repeating timer
 * turns the sum into one effect and resets it. Both sources compare their dates with the start of
 * the running medals league and add nothing while there is none.
 */
#include "app/ui/tournaments/TournamentTabScreenEntity.h"

#include "app/competition/activities/ActivityData.h"
#include "app/profile/data/LeaderboardData.h"
#include "app/ui/tournaments/LeaderboardViewNotificationPm.h"
#include "app/ui/tournaments/TournamentTabMedalsVfxView.h"
#include "framework/core/Debug.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::UI {

using Tournaments::MultipassTournamentParticipationState;
using ActivityType = ::Vornek::Quintar::Activities::ActivityType;

// Uses new because the constructor is private and out of reach for std::make_shared. Build is a
// separate step that runs once the shared pointer owns the object.
std::shared_ptr<TournamentTabScreenEntity> TournamentTabScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<TournamentTabScreenEntity>(new TournamentTabScreenEntity(std::move(ctx)));
  entity->Build();
  return entity;
}

void TournamentTabScreenEntity::Build() {
  auto* self = this;
  auto& c = _ctx;
  showHowToPlayScreenCommand = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  showfreeModeLockedScreenCommand = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  auto* view = c.view.Get();
  if (!view) {
    ::Debug::LogError("TournamentTabScreenEntity: no tab view in the menu's layout, the tab stays empty");
    // Without a view nothing below is subscribed: EntryOptions() stays null, and the timer that
    // shows pending medals does not start.
    return;
  }
  if (auto* pro = view->proLeagueActivityView.Get())
    AddUnsafe(LeaderboardViewNotificationPm::Create(
        {pro->notification, c.activeGameScoreLeaderboard, c.showLeaderboardScreenCommand}));
  if (auto* ultimate = view->ultimateLeagueActivityView.Get())
    AddUnsafe(LeaderboardViewNotificationPm::Create(
        {ultimate->notification, c.activeMedalsLeaderboard, c.showLeaderboardScreenCommand}));
  // The options get the same two command objects that are subscribed further down, so executing
  // one of them there opens the pop-up here.
  entryOptions = AddUnsafe(TournamentEntryOptionsScreenEntity::Create({
      .view = view->entryCostOptionsScreenView,
      .commonConfiguration = c.commonConfiguration,
      .activeTournament = c.activeTournament,
      .tournamentsParticipations = c.tournamentsParticipations,
      .lastPlayTournamentData = c.lastPlayTournamentData,
      .playTournamentGameCommand = c.playTournamentGameCommand,
      .showLockScreenCommand = showfreeModeLockedScreenCommand,
      .showHowToPlayScreenCommand = showHowToPlayScreenCommand,
  }));
  // Hidden until their league next changes.
  const std::pair<TournamentTabLeaderboardActivityView*, ReadOnly<LeaderboardParticipation>> entries[] = {
      {view->proLeagueActivityView.Get(), c.activeGameScoreLeaderboard},
      {view->ultimateLeagueActivityView.Get(), c.activeMedalsLeaderboard}};
  for (const auto& [entry, league] : entries) {
    if (!entry) continue;
    entry->SetCtx({league, c.showLeaderboardScreenCommand});
    // Has to follow SetCtx: subscribing to a reactive property delivers its current value at once,
    // and OnData shows the entry for a league that isn't null.
    entry->gameObject().SetActive(false);
  }

  // ObserveAdd reports additions made after this point; participations already in the collection
  // are not replayed.
  if (c.tournamentActivities)
    AddUnsafe(c.tournamentActivities->ObserveAdd()->Subscribe(
        [self](const ::Rx::CollectionAddEvent<Participation>& added) { self->WatchParticipation(added.Value); }));
  if (c.showActivitiesResultScreenCommand)
    AddUnsafe(c.showActivitiesResultScreenCommand->Subscribe(
        [self](const Activities& activities) { self->lastShowedActivities = activities; }));
  if (c.activitiesResultScreenActive)
    AddUnsafe(c.activitiesResultScreenActive->Subscribe([self](const bool& active) {
      // A current value of false runs this already at subscription, which adds nothing because no
      // activity list has been kept yet.
      if (!active) self->CollectClosedActivitiesMedals();
    }));
  AddUnsafe(showHowToPlayScreenCommand->Subscribe([self](const ::Rx::Unit&) { self->CreateHowToPlayScreen(); }));
  AddUnsafe(showfreeModeLockedScreenCommand->Subscribe([self](const ::Rx::Unit&) {
    if (auto* v = self->_ctx.view.Get())
      FreeModeLockScreenView::Open(v->freeModeLockScreenView, self->_ctx.uiRoot, self->freeModeLockedScreenView);
  }));
  AddUnsafe(
      ::Rx::Observable::Interval(Engine::TimeKind::Game, MEDALS_CHECK_SECONDS)->Subscribe([self](const uint64_t&) {
        self->TryPlayMedalsEffect();
      }));
}

void TournamentTabScreenEntity::WatchParticipation(const Participation& participation) {
  if (!participation) return;
  // The subscription sits on the participation's own state, so a shared pointer captured there
  // would make the participation keep itself alive. First ends the stream after one CLOSE, so its
  // medals are added once.
  std::weak_ptr<Tournaments::MultipassTournamentParticipationData> weak = participation;
  auto* self = this;
  AddUnsafe(participation->state
                ->Where([](const MultipassTournamentParticipationState& state) {
                  return state == MultipassTournamentParticipationState::CLOSE;
                })
                ->First()
                ->Subscribe([self, weak](const MultipassTournamentParticipationState&) {
                  if (auto closed = weak.lock()) self->OnParticipationClosed(closed);
                }));
}

// Only medals won since the running medals league started count for it.
void TournamentTabScreenEntity::OnParticipationClosed(const Participation& participation) {
  const auto league = _ctx.activeMedalsLeaderboard ? _ctx.activeMedalsLeaderboard->Value() : nullptr;
  // A room that closed exactly at the league's start still counts; one that closed a second
  // earlier does not.
  if (!league || participation->roomCloseDateTime < league->startTime) return;
  AddMedals(participation->ownTotalReward.medals);
}

void TournamentTabScreenEntity::CollectClosedActivitiesMedals() {
  const auto league = _ctx.activeMedalsLeaderboard ? _ctx.activeMedalsLeaderboard->Value() : nullptr;
  if (!league || !lastShowedActivities) return;
  uint32_t medals = 0;
  for (const auto& activity : *lastShowedActivities) {
    // The two kinds of league activity are left out of the sum: medals of 5 from a tournament, 20
    // from a league and 3 from another tournament add 8.
    if (!activity || activity->type == ActivityType::MEDALS_LEADERBOARD ||
        activity->type == ActivityType::GAME_SCORE_LEADERBOARD)
      continue;
    if (activity->finishDateTime > league->startTime) medals += activity->reward.medalsTotal;
  }
  // Counted once: kept, the same list would count again at the screen's next close.
  lastShowedActivities.reset();
  AddMedals(medals);
}

void TournamentTabScreenEntity::TryPlayMedalsEffect() {
  if (lastMedals == 0) return;
  // While the result screen is open the medals wait and keep adding up: 5 and then 3 show later as
  // a single +8.
  if (_ctx.activitiesResultScreenActive && _ctx.activitiesResultScreenActive->Value()) return;
  auto* view = _ctx.view.Get();
  if (!view) return;
  auto* effect = AttachComponent(view->medalsTemplate.Instantiate<TournamentTabMedalsVfxView>(*view));
  if (!effect) return;
  effect->SetCtx(lastMedals);
  effect->gameObject().SetActive(true);
  // Reset only once the effect is running. The earlier returns leave the sum untouched, so the
  // next tick tries again.
  lastMedals = 0;
}

void TournamentTabScreenEntity::CreateHowToPlayScreen() {
  auto* view = _ctx.view.Get();
  if (!view) return;
  HowToPlayScreenEntity::Reopen(howToPlayScreen, view->howToPlayScreenView, _ctx.uiRoot,
                                _ctx.activeTournament ? _ctx.activeTournament->Value() : nullptr);
}

void TournamentTabScreenEntity::OnDispose() {
  // This screen is disposed by hand because it isn't registered as a child; the member is emptied
  // first, so it no longer points at a screen being disposed.
  if (auto open = std::exchange(howToPlayScreen, nullptr)) open->Dispose();
  FreeModeLockScreenView::Close(freeModeLockedScreenView);
}

}  // namespace Vornek::Quintar::UI
