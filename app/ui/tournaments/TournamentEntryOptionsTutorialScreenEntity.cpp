/*
 * Runs the tutorial screen from the first known tournament to the first game start. Create wires
 * the commands and waits for a tournament, Build then opens the view with its free row, and the
 * play command both carries the row's choice out and disposes the entity. The how-to-play and lock
 * pop-ups are opened from the row's commands and closed in OnDispose.
 */
#include "app/ui/tournaments/TournamentEntryOptionsTutorialScreenEntity.h"

namespace Vornek::Quintar::UI {

using Tournaments::MultipassTournamentDataPtr;
using Tournaments::PlayMultipassTournamentGameDataPtr;

std::shared_ptr<TournamentEntryOptionsTutorialScreenEntity> TournamentEntryOptionsTutorialScreenEntity::Create(
    Ctx ctx) {
  auto entity = std::shared_ptr<TournamentEntryOptionsTutorialScreenEntity>(
      new TournamentEntryOptionsTutorialScreenEntity(std::move(ctx)));
  auto* self = entity.get();
  // The three commands are made before the tournament is observed, because Build may run during
  // that subscription and uses them all.
  self->playWithOptionCommand = self->AddUnsafe(std::make_shared<::Rx::ReactiveCommand<TournamentEntryOptionData>>());
  self->showHowToPlayScreenCommand = self->AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  self->showfreeModeLockedScreenCommand = self->AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  auto& c = self->_ctx;
  // Null values are passed over and First ends the stream after one tournament, so Build runs at
  // most once and later tournament changes do not rebuild the screen.
  if (c.activeTournament)
    self->AddUnsafe(c.activeTournament->Where([](const MultipassTournamentDataPtr& t) { return t != nullptr; })
                        ->First()
                        ->Subscribe([self](const MultipassTournamentDataPtr& t) { self->Build(t); }));
  // This listens to the same command that the row's choice executes below, so the screen's own
  // start closes it just like a start from elsewhere.
  if (c.playTournamentGameCommand)
    self->AddUnsafe(
        c.playTournamentGameCommand->Subscribe([self](const PlayMultipassTournamentGameDataPtr&) { self->Dispose(); }));
  self->AddUnsafe(self->playWithOptionCommand->Subscribe([self](const TournamentEntryOptionData& option) {
    if (self->_ctx.playTournamentGameCommand)
      self->_ctx.playTournamentGameCommand->Execute(ToPlayData(option, self->_ctx.contextSource));
  }));
  return entity;
}

// Without a root or a view it stops early, leaving no row and no pop-up subscriptions.
void TournamentEntryOptionsTutorialScreenEntity::Build(const MultipassTournamentDataPtr& tournament) {
  auto* root = _ctx.uiRoot.Get();
  if (!root) return;
  view = AttachComponent(_ctx.viewTemplate.Instantiate<TournamentEntryOptionsTutorialScreenView>(*root));
  auto* opened = view.Get();
  if (!opened) return;
  opened->Initialize();
  opened->gameObject().SetActive(true);
  if (tournament->entryCost.adAllowed) {
    // The lock starts false and nothing in this class sets it, so the participation limit does not
    // affect the tutorial's row.
    startOption = TournamentEntryOptionData{tournament, true, 0, FREE_MEDALS_MULTIPLAYER,
                                            AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(false))};
    if (auto* container = opened->optionsViewContainer.Get())
      if (auto* row = opened->startOptionViewTemplate.Instantiate<TournamentEntryOptionView>(*container)) {
        row->SetCtx({*startOption, playWithOptionCommand, showfreeModeLockedScreenCommand, showHowToPlayScreenCommand});
        row->gameObject().SetActive(true);
        startOptionView = row;
      }
  }
  auto* self = this;
  AddUnsafe(showHowToPlayScreenCommand->Subscribe([self](const ::Rx::Unit&) { self->OpenHowToPlay(); }));
  AddUnsafe(showfreeModeLockedScreenCommand->Subscribe([self](const ::Rx::Unit&) {
    if (auto* v = self->view.Get())
      FreeModeLockScreenView::Open(v->freeModeLockScreenView, self->_ctx.uiRoot, self->freeModeLockedScreenView);
  }));
}

void TournamentEntryOptionsTutorialScreenEntity::OpenHowToPlay() {
  auto* v = view.Get();
  if (!v) return;
  // Uses the tournament active at the moment of the press, which may differ from the one the row
  // was built with.
  HowToPlayScreenEntity::Reopen(howToPlayScreen, v->howToPlayScreenView, _ctx.uiRoot,
                                _ctx.activeTournament ? _ctx.activeTournament->Value() : nullptr);
}

void TournamentEntryOptionsTutorialScreenEntity::OnDispose() {
  FreeModeLockScreenView::Close(freeModeLockedScreenView);
  // The member is emptied before Dispose runs, so code reached from that call no longer finds the
  // screen here.
  if (auto open = std::exchange(howToPlayScreen, nullptr)) open->Dispose();
  Engine::Destroy(startOptionView);
}

}  // namespace Vornek::Quintar::UI
