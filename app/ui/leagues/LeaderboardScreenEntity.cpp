/*
 * Opens the league screen for one leaderboard participation: it checks the league type, makes the
 * commands the view needs, then builds the matching view with its ranked rows, the player's sticky
 * copy and the prize rows. Rows are filled once, from the values held at opening; nothing here
 * subscribes to later changes of the placements or the state. Closing goes through
 * closeScreenCommand, which disposes the entity, and replaying the last tournament game triggers
 * it too. The tutorial is started separately, once the view is built.
 */
#include "app/ui/leagues/LeaderboardScreenEntity.h"

#include <utility>

#include "app/ui/results/EmptyParticipationLeaderboardElementView.h"
#include "app/ui/results/ResultsText.h"
#include "app/ui/tournaments/HowToPlayScreenEntity.h"
#include "engine/Timers.h"
#include "framework/core/Exceptions.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::UI {

namespace {

// Places count from zero and both ends of a range belong to it: a range from 3 to 9 matches 3 and
// 9 alike. The first match wins, and null means no range covers the place.
const Data::PlacementsRewardData* RangeOf(const std::vector<Data::PlacementsRewardData>& ranges, size_t place) {
  for (const auto& range : ranges)
    if (range.fromPlaceIndex <= place && place <= range.toPlaceIndex) return &range;
  return nullptr;
}

}  // namespace

std::shared_ptr<LeaderboardScreenEntity> LeaderboardScreenEntity::Create(Ctx ctx) {
  if (!ctx.data || !ctx.data->leaderboard) throw Framework::ArgumentNullException("data");
  const auto type = ctx.data->leaderboard->type;
  // Checked before the entity exists, so an unknown type throws with nothing built, and the choice
  // of view below needs only two branches.
  if (type != Data::LedaerboardType::GAME_SCORE && type != Data::LedaerboardType::MEDALS)
    throw Framework::InvalidOperationException(UNKNOWN_TYPE_MESSAGE);
  auto entity = std::shared_ptr<LeaderboardScreenEntity>(new LeaderboardScreenEntity(std::move(ctx)));
  auto& c = entity->_ctx;
  // The rewards and commands must be in place before Build, which makes prize rows from the former
  // and hands the latter to the view.
  entity->placementsRewards = c.data->leaderboard->placementsRewards;
  entity->CreateCommands();
  if (type == Data::LedaerboardType::GAME_SCORE)
    entity->Build(c.gameScoreLeaderboardViewAsset, &GameScoreLeaderboardScreenView::leaderboardContainerView, true);
  else
    entity->Build(c.medalsLeaderboardViewAsset, &MedalsLeaderboardScreenView::medalsLeaderboardContainerView, false);
  return entity;
}

void LeaderboardScreenEntity::CreateCommands() {
  auto* self = this;
  showHowToPlayScreenCommand = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  AddUnsafe(showHowToPlayScreenCommand->Subscribe([self](const ::Rx::Unit&) {
    auto* screen = self->view.Get();
    if (!screen) return;
    // Each press opens another; each closes itself.
    self->AddUnsafe(HowToPlayScreenEntity::Create(
        {screen->howToPlayScreenViewTemplate, self->_ctx.uiRoot, self->placementsRewards, 0}));
  }));
  closeScreenCommand = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  AddUnsafe(closeScreenCommand->Subscribe([self](const ::Rx::Unit&) { self->Dispose(); }));
  // A game is starting: the league screen goes.
  if (_ctx.playLastTournamentGameCommand)
    AddUnsafe(_ctx.playLastTournamentGameCommand->Subscribe(
        [self](const StartTournamentGameContext&) { self->closeScreenCommand->Execute(); }));
}

// The member pointer picks the view's list, and the list type supplies its Row and Sticky classes,
// so both leagues share this code. Without a UI root or a view it returns early, and Create still
// returns the entity, with no screen.
template <class TView, class TContainer>
void LeaderboardScreenEntity::Build(const Framework::ViewTemplate& asset,
                                    Engine::ComponentHandle<TContainer> TView::*container, bool rowsKnowTheirList) {
  auto* uiRoot = _ctx.uiRoot.Get();
  if (!uiRoot) return;
  auto* screen = AttachComponent(asset.Instantiate<TView>(*uiRoot));
  if (!screen) return;
  view = screen;
  CreateEmptyStateRows(*screen);

  const auto placements = _ctx.data->placements->Value();
  auto* list = (screen->*container).Get();
  auto* rows = list ? list->leaderboardElementsRoot.Get() : nullptr;
  auto* stickyRoot = list ? list->playerLeaderboardElementRoot.Get() : nullptr;
  for (const auto& placement : placements) {
    if (!rows) break;
    auto user = placement.user;
    // The profile's current name and avatar replace those in the placement; user is a copy, so the
    // league data stays as it was.
    if (user.isOwn) {
      if (_ctx.playerName) user.name = _ctx.playerName->Value();
      if (_ctx.playerAvatarImage) user.avatarImage = _ctx.playerAvatarImage->Value();
    }
    // One property serves both the list row and the sticky copy, so the two show the same avatar.
    auto image = std::make_shared<::Rx::ReactiveProperty<std::string>>(user.avatarImage);
    auto* row = list->leaderboardElementViewTemplate.template Instantiate<typename TContainer::Row>(*rows);
    if (!row) continue;
    if (auto* avatar = row->avatarView.Get()) avatar->SetCtx({_ctx.spritesStorage, image});
    Engine::ComponentHandle<Engine::UI::RectTransform> outer;
    if (rowsKnowTheirList) outer = &Engine::UI::RectTransform::Of(*rows);
    row->SetCtx({user, placement.reward, outer});
    row->gameObject().SetActive(true);
    // Only the player's own placement goes on from here, to get a second row under the sticky
    // root.
    if (!user.isOwn || !stickyRoot) continue;
    auto* sticky = AttachComponent(
        list->playerLeaderboardElementViewTemplate.template Instantiate<typename TContainer::Sticky>(*stickyRoot));
    if (!sticky) continue;
    if (auto* copy = sticky->leaderboardElementView.Get()) {
      copy->SetCtx({user, placement.reward, {}});
      if (auto* avatar = copy->avatarView.Get()) avatar->SetCtx({_ctx.spritesStorage, image});
    }
    sticky->SetCtx({row, &Engine::UI::RectTransform::Of(*stickyRoot)});
    sticky->gameObject().SetActive(true);
  }
  if (list) ResultsText::SetActive(list->leaderboardContainer, !placements.empty());
  ResultsText::SetActive(screen->emptyStateRoot, placements.empty());
  ResultsText::SetActive(screen->notEmptyStateRoot, !placements.empty());
  const bool running = _ctx.data->state->Value() == Data::LeaderboardParticipationState::IN_PROGRESS;
  auto* empty = screen->emptyLeaderboardContainerView.Get();
  // An empty list is skipped because the empty state has prize rows of its own, and a league that
  // is not in progress gets no filler.
  if (running && rows && empty && !placements.empty() && placements.size() < FILL_WITH_EMPTY_VIEWS_COUNT)
    FillWithPrizeRows(*rows, empty->leaderboardElementViewTemplate);
  if (auto* play = screen->playTournamentButton.Get()) {
    play->SetCtx(
        {_ctx.tournamentData, _ctx.lastPlayTournamentGameData, _ctx.playLastTournamentGameCommand, PLAY_SOURCE});
    play->gameObject().SetActive(true);
  }
  screen->SetCtx({_ctx.data, showHowToPlayScreenCommand, closeScreenCommand});
  screen->UpdateContentContainerSize();
}

// Runs the hint on a game-score screen; the cast fails for a medals screen or a missing view, and
// a hint already started is refused, all with false. Step 1 shows at once and step 2 after the
// delay. The step2 command then shows 3, with 4 following after the same delay, and the step4
// command resets to 0 and hides the hint.
bool LeaderboardScreenEntity::ShowTutorial() {
  auto* screen = dynamic_cast<GameScoreLeaderboardScreenView*>(view.Get());
  auto* hint = screen ? screen->tutorialScreenView.Get() : nullptr;
  if (IsDisposed() || !hint || tutorial) return false;
  tutorial = hint;
  auto* self = this;
  auto step2 = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  AddUnsafe(step2->Subscribe([self](const ::Rx::Unit&) {
    auto* shown = self->tutorial.Get();
    if (!shown) return;
    shown->ShowStep(3);
    if (self->_ctx.analytics) self->_ctx.analytics->TutorialStep(TUTORIAL_STEP_2);
    self->ShowTutorialStepLater(4);
  }));
  auto step4 = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  AddUnsafe(step4->Subscribe([self](const ::Rx::Unit&) {
    auto* shown = self->tutorial.Get();
    if (!shown) return;
    shown->ShowStep(0);
    shown->gameObject().SetActive(false);
  }));
  hint->SetCtx({step2, step4});
  if (_ctx.analytics) _ctx.analytics->TutorialStep(TUTORIAL_STEP_1);
  hint->ShowStep(1);
  hint->gameObject().SetActive(true);
  ShowTutorialStepLater(2);
  return true;
}

// The hint is looked up when the timer fires, so a step that comes due after the hint is gone does
// nothing.
void LeaderboardScreenEntity::ShowTutorialStepLater(int step) {
  AddUnsafe(::Rx::Observable::Timer(Engine::TimeKind::Real, TUTORIAL_STEP_DELAY_SECONDS)
                ->Subscribe([this, step](const ::Rx::Unit&) {
                  if (auto* shown = tutorial.Get()) shown->ShowStep(step);
                }));
}

// Makes one row per reward range, not per place, up to EMPTY_STATE_PRIZES. The number shown is the
// range's position in the list, so it equals the place only while the leading ranges cover one
// place each, in order.
void LeaderboardScreenEntity::CreateEmptyStateRows(LeaderboardScreenView& screen) const {
  auto* empty = screen.emptyLeaderboardContainerView.Get();
  auto* rows = empty ? empty->leaderboardElementsRoot.Get() : nullptr;
  if (!rows) return;
  for (size_t i = 0; i < placementsRewards.size() && i < EMPTY_STATE_PRIZES; ++i) {
    const auto& reward = placementsRewards[i].reward;
    if (auto* row = empty->leaderboardElementViewTemplate.Instantiate<EmptyParticipationLeaderboardElementView>(*rows))
      row->SetCtx({static_cast<int32_t>(i + 1), reward.tokens, reward.medals, true});
  }
}

// Continues the ranking with prize rows for places nobody holds yet. With 3 placements the first
// index is 3, shown as place 4, and its prize comes from the range containing index 3. A place
// outside the ranges still gets a row, with zero tokens and medals.
void LeaderboardScreenEntity::FillWithPrizeRows(Engine::GameObject& rows,
                                                const Framework::ViewTemplate& emptyRow) const {
  for (size_t place = _ctx.data->placements->Value().size(); place < FILL_WITH_EMPTY_VIEWS_COUNT; ++place) {
    const auto* range = RangeOf(placementsRewards, place);
    auto* row = emptyRow.Instantiate<EmptyParticipationLeaderboardElementView>(rows);
    if (!row) continue;
    row->SetCtx(
        {static_cast<int32_t>(place + 1), range ? range->reward.tokens : 0, range ? range->reward.medals : 0, true});
  }
}

}  // namespace Vornek::Quintar::UI
