/*
 * Decides whether the recent-tab hint may run, shows it when the conditions are met and ends it
 * for good on the row's click. Build reads the saved flag first and only then subscribes; each
 * change of the screen state or the onboarding step goes through TryShow, which picks a
 * participation and has CreateView build the view around it. The row's click comes back through
 * showResultCommand to OnShowResult, which saves the flag, passes the participation on and
 * disposes the entity together with its view.
 */
#include "app/ui/onboarding/MenuRecentTabTutorialScreenEntity.h"

#include <utility>

#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/profile/storage/PreferencesToKeyValueStorageTransferTool.h"
#include "framework/core/Exceptions.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<MenuRecentTabTutorialScreenEntity> MenuRecentTabTutorialScreenEntity::Create(Ctx ctx) {
  // These four are used without a null check later on; the other pointers are tested where they
  // are used and may be missing. The list has to be read before ctx is moved from.
  const std::pair<bool, const char*> required[] = {
      {!ctx.applicationScreensDisplayState, "applicationScreensDisplayState"},
      {!ctx.recentTabTutorialCompleted, "recentTabTutorialCompleted"},
      {!ctx.tournamentParticipations, "tournamentParticipations"},
      {!ctx.mainTutorialStep, "mainTutorialStep"},
  };
  for (const auto& [missing, name] : required)
    if (missing) throw Framework::ArgumentNullException(name);
  auto entity =
      std::shared_ptr<MenuRecentTabTutorialScreenEntity>(new MenuRecentTabTutorialScreenEntity(std::move(ctx)));
  entity->Build();
  return entity;
}

void MenuRecentTabTutorialScreenEntity::Build() {
  bool completed = false;
  if (_ctx.keyValueStorage) {
    // Comes before Load, so that a flag it carries over is already there to be read.
    PreferencesToKeyValueStorageTransferTool::TryTransferBoolSave(RECENT_TAB_TUTORIAL_SAVE, *_ctx.keyValueStorage);
    completed = _ctx.keyValueStorage->Load<bool>(RECENT_TAB_TUTORIAL_SAVE, false);
  }
  // Set before the subscriptions below, because TryShow reads it. Without a storage it is false,
  // so the hint can show again in each run.
  _ctx.recentTabTutorialCompleted->SetValue(completed);
  if (completed) {
    Dispose();
    return;
  }
  activityUpdateTrigger = AddUnsafe(std::make_shared<Framework::Rx::ReactiveTrigger>());
  // One command for every showing: a replaced view takes its row with it.
  showResultCommand = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<Participation>>());
  AddUnsafe(showResultCommand->Subscribe([this](const Participation& p) { OnShowResult(p); }));
  AddUnsafe(_ctx.applicationScreensDisplayState->Subscribe([this](const bool&) { TryShow(); }));
  AddUnsafe(_ctx.mainTutorialStep->Subscribe([this](const Data::TutorialStep&) { TryShow(); }));
  // Both current values at once: one showing, not one per subscription.
  subscribed = true;
  TryShow();
  if (_ctx.mainMenuShowRecentTabTrigger)
    AddUnsafe(_ctx.mainMenuShowRecentTabTrigger->Subscribe([this] {
      if (_ctx.analytics) _ctx.analytics->TutorialStep(RECENT_SHOW_STEP);
    }));
}

void MenuRecentTabTutorialScreenEntity::TryShow() {
  if (!subscribed || IsDisposed() || _ctx.recentTabTutorialCompleted->Value() ||
      !_ctx.applicationScreensDisplayState->Value() || _ctx.tournamentParticipations->Count() == 0 ||
      _ctx.mainTutorialStep->Value() != Data::TutorialStep::COMPLETED)
    return;
  // Takes the first open entry in collection order and skips null ones: from null, a finished one,
  // open A and open B it picks A. With no open entry nothing is shown.
  for (size_t i = 0; i < _ctx.tournamentParticipations->Count(); ++i) {
    const auto& participation = (*_ctx.tournamentParticipations)[i];
    if (participation && participation->state->Value() == Tournaments::MultipassTournamentParticipationState::OPEN) {
      CreateView(participation);
      return;
    }
  }
}

void MenuRecentTabTutorialScreenEntity::CreateView(const Participation& participation) {
  // TryShow may come here again while a view is up; removing that one first keeps a single view.
  DestroyView();
  auto* root = _ctx.uiRoot.Get();
  if (!root) return;
  // Not attached: OnDispose destroys it, and a new showing replaces it.
  auto* shown = _ctx.viewAsset.Instantiate<MenuRecentTabTutorialScreenView>(*root);
  if (!shown) return;
  view = shown;
  // Both contexts are set before the object is activated.
  shown->SetCtx({_ctx.mainMenuShowRecentTabTrigger});
  if (auto* row = shown->TournamentActivityElementView())
    row->SetCtx({participation, _ctx.applicationScreensDisplayState, activityUpdateTrigger, showResultCommand});
  shown->gameObject().SetActive(true);
}

void MenuRecentTabTutorialScreenEntity::OnShowResult(const Participation& participation) {
  if (IsDisposed()) return;
  // Marked and saved before the command runs, so code that reacts to the result screen already
  // finds the hint completed. Dispose comes last, as it destroys the view whose row was clicked.
  _ctx.recentTabTutorialCompleted->SetValue(true);
  if (_ctx.keyValueStorage) _ctx.keyValueStorage->Save(RECENT_TAB_TUTORIAL_SAVE, true);
  if (_ctx.showParticipationResultScreenCommand) _ctx.showParticipationResultScreenCommand->Execute(participation);
  Dispose();
}

void MenuRecentTabTutorialScreenEntity::DestroyView() {
  if (auto* shown = view.Get()) Engine::Destroy(&shown->gameObject());
  // Clearing the handle lets a second call, such as OnDispose after a failed Instantiate, find
  // nothing to destroy.
  view = {};
}

void MenuRecentTabTutorialScreenEntity::OnDispose() { DestroyView(); }

}  // namespace Vornek::Quintar::UI
