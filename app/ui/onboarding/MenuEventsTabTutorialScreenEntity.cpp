/*
 * Waits until all conditions for the tutorial hold, then opens its view and leads the player
 * through up to three steps. The subscriptions made in Build call TryShow, which opens the view
 * through CreateView; from there the view's commands drive the steps. The tutorial finishes either
 * after step 1, when there is no pro leaderboard, or with the press in step 3 that opens it. Both
 * ends mark the tutorial completed first and dispose the entity last.
 */
#include "app/ui/onboarding/MenuEventsTabTutorialScreenEntity.h"

#include "app/profile/storage/PreferencesToKeyValueStorageTransferTool.h"
#include "engine/Timers.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::UI {

namespace {
void SetActive(Engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

std::shared_ptr<MenuEventsTabTutorialScreenEntity> MenuEventsTabTutorialScreenEntity::Create(Ctx ctx) {
  auto entity =
      std::shared_ptr<MenuEventsTabTutorialScreenEntity>(new MenuEventsTabTutorialScreenEntity(std::move(ctx)));
  entity->Build();
  return entity;
}

void MenuEventsTabTutorialScreenEntity::Build() {
  // The saved flag is loaded before the subscriptions because TryShow reads it. The transfer
  // precedes the load so that a flag it brings over is already seen; with nothing saved the
  // tutorial counts as not completed.
  if (_ctx.keyValueStorage) {
    PreferencesToKeyValueStorageTransferTool::TryTransferBoolSave(EVENTS_TAB_TUTORIAL_SAVE, *_ctx.keyValueStorage);
    _ctx.menuEventsTabTutorialCompleted->SetValue(_ctx.keyValueStorage->Load<bool>(EVENTS_TAB_TUTORIAL_SAVE, false));
  }
  // The conditions can come true in any order, so each source runs the same full check and its own
  // value is ignored.
  const auto tryShow = [this](const auto&) { TryShow(); };
  AddUnsafe(_ctx.applicationScreensDisplayState->Subscribe(tryShow));
  AddUnsafe(_ctx.waitingScreenTutorialSave->Subscribe(tryShow));
  AddUnsafe(_ctx.leaderboardParticipations->ObserveAdd()->Subscribe(tryShow));
  AddUnsafe(_ctx.leaderboardParticipations->ObserveReplace()->Subscribe(tryShow));
  AddUnsafe(_ctx.mainTutorialStep->Subscribe(tryShow));
}

void MenuEventsTabTutorialScreenEntity::TryShow() {
  // An open view blocks a second one, and a disposed entity never opens another.
  if (IsDisposed() || view) return;
  if (!_ctx.applicationScreensDisplayState->Value() || !_ctx.waitingScreenTutorialSave->Value() ||
      _ctx.leaderboardParticipations->Count() == 0 || _ctx.mainTutorialStep->Value() != Data::TutorialStep::COMPLETED ||
      _ctx.menuEventsTabTutorialCompleted->Value())
    return;
  CreateView();
}

void MenuEventsTabTutorialScreenEntity::CreateView() {
  // Taken once at opening: this value decides whether step 3 exists and which leaderboard it
  // opens. Later changes of the property only move the arrow.
  proLeaderboard = _ctx.activeGameScoreLeaderboard ? _ctx.activeGameScoreLeaderboard->Value() : nullptr;
  auto show = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<Participation>>());
  auto step1 = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  auto step3 = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  AddUnsafe(show->Subscribe([this](const Participation& p) { OnShowLeaderboard(p); }));
  AddUnsafe(step1->Subscribe([this](const ::Rx::Unit&) { OnStep1(); }));
  AddUnsafe(step3->Subscribe([this, show](const ::Rx::Unit&) {
    if (auto* v = view.Get()) SetActive(v->Step3Content(), false);
    // Goes on to OnShowLeaderboard, which ends the tutorial and disposes this entity, so the
    // step's content is hidden before.
    show->Execute(proLeaderboard);
  }));
  auto* opened = OpenScreen<MenuEventsTabTutorialScreenView>(_ctx.viewAsset, _ctx.uiRoot,
                                                             MenuEventsTabTutorialScreenView::Ctx{step1, step3});
  // When the screen cannot be opened, view stays empty, nothing is reported, and the next change
  // of a condition tries again.
  if (!opened) return;
  // Set before the subscriptions below, since their callbacks reach the screen through it.
  view = opened;
  opened->gameObject().SetActive(true);
  // Hidden while a participation's result is open.
  if (_ctx.tournamentParticipationResultScreenActive)
    AddUnsafe(_ctx.tournamentParticipationResultScreenActive->Subscribe([this](const bool& active) {
      if (auto* v = view.Get()) v->gameObject().SetActive(!active);
    }));
  AddUnsafe(_ctx.activeGameScoreLeaderboard->Subscribe([this](const Participation& p) {
    if (auto* v = view.Get()) SetActive(v->ProLeaderboardArrow(), p != nullptr);
  }));
  AddUnsafe(_ctx.activeMedalsLeaderboard->Subscribe([this](const Participation& p) {
    if (auto* v = view.Get()) SetActive(v->UltimateLeaderboardArrow(), p != nullptr);
  }));
  Report("meta_league_popup");
}

void MenuEventsTabTutorialScreenEntity::OnStep1() {
  auto* v = view.Get();
  if (!v) return;
  SetActive(v->Step1Content(), false);
  SetActive(v->Step2Content(), true);
  // With a pro leaderboard, step 2 stays up for STEP_3_DELAY_SECONDS of real time and then gives
  // way to step 3; the callback looks the view up again, as it may be gone by then.
  if (proLeaderboard) {
    AddUnsafe(
        ::Rx::Observable::Timer(Engine::TimeKind::Real, STEP_3_DELAY_SECONDS)->Subscribe([this](const ::Rx::Unit&) {
          if (auto* shown = view.Get()) {
            SetActive(shown->Step2Content(), false);
            SetActive(shown->Step3Content(), true);
          }
        }));
    return;
  }
  // No pro league to show: the hint ends here.
  v->gameObject().SetActive(false);
  MarkCompleted();
  // Destroys the view through OnDispose, so v must not be used after this.
  Dispose();
}

void MenuEventsTabTutorialScreenEntity::OnShowLeaderboard(const Participation& participation) {
  // Done before the command runs, so whatever reacts to the opening leaderboard already finds the
  // tutorial completed.
  MarkCompleted();
  Report("meta_game_highscore_popup");
  if (_ctx.showLeaderboardScreenCommand) _ctx.showLeaderboardScreenCommand->Execute(participation);
  Dispose();
}

void MenuEventsTabTutorialScreenEntity::MarkCompleted() {
  // The property stops TryShow in this session even without a storage; the saved flag does so in
  // later ones.
  _ctx.menuEventsTabTutorialCompleted->SetValue(true);
  if (_ctx.keyValueStorage) _ctx.keyValueStorage->Save(EVENTS_TAB_TUTORIAL_SAVE, true);
}

// Does not mark the tutorial completed: if the entity is disposed halfway, the flag stays unset
// and the tutorial can be shown again.
void MenuEventsTabTutorialScreenEntity::OnDispose() {
  if (auto* v = view.Get()) Engine::Destroy(&v->gameObject());
}

void MenuEventsTabTutorialScreenEntity::Report(const char* step) {
  if (_ctx.analytics) _ctx.analytics->TutorialStep(step);
}

}  // namespace Vornek::Quintar::UI
