/*
 * Decides when the entry-options tutorial screen opens and when it stops opening for good. Start
 * settles the stored flag first, then listens to the shared trigger; the trigger and its own first
 * check both end in TryCreateThirdGameTutorialScreen. Opening the screen does not set the flag. A
 * game started afterwards does, so a screen closed without playing can open again on a later
 * trigger.
 */
#include "app/ui/tournaments/TournamentThirdGameTutorialEntity.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<TournamentThirdGameTutorialEntity> TournamentThirdGameTutorialEntity::Create(Ctx ctx) {
  auto entity =
      std::shared_ptr<TournamentThirdGameTutorialEntity>(new TournamentThirdGameTutorialEntity(std::move(ctx)));
  entity->Start();
  return entity;
}

std::shared_ptr<TournamentEntryOptionsTutorialScreenEntity> TournamentThirdGameTutorialEntity::Screen() const {
  // A disposed screen can still be locked while something else holds it, so it counts as closed
  // here.
  auto open = screen.lock();
  return open && !open->IsDisposed() ? open : nullptr;
}

void TournamentThirdGameTutorialEntity::Start() {
  auto& c = _ctx;
  if (c.keyValueStorage) thirdGameScreenShown = c.keyValueStorage->Load<bool>(THIRD_GAME_SCREEN_TUTORIAL_SAVE, false);
  if (!thirdGameScreenShown && c.gamesCount && c.gamesCount->Value() >= GAMES_BEFORE_THIRD) SetShown();
  auto* self = this;
  if (c.tryShowStartThirdRealTournamentScreen)
    AddUnsafe(c.tryShowStartThirdRealTournamentScreen->Subscribe([self] { self->TryCreateThirdGameTutorialScreen(); }));
  // Sent after the subscription above, or this entity would miss its own request.
  if (!thirdGameScreenShown && c.tutorialStep && c.tutorialStep->Value() == Data::TutorialStep::COMPLETED &&
      c.tryShowStartThirdRealTournamentScreen)
    c.tryShowStartThirdRealTournamentScreen->Notify();
}

void TournamentThirdGameTutorialEntity::SetShown() {
  thirdGameScreenShown = true;
  if (_ctx.keyValueStorage) _ctx.keyValueStorage->Save(THIRD_GAME_SCREEN_TUTORIAL_SAVE, true);
}

// One screen at a time: a second request while it is open would stack another on it.
void TournamentThirdGameTutorialEntity::TryCreateThirdGameTutorialScreen() {
  if (thirdGameScreenShown || Screen()) return;
  auto* self = this;
  // Subscribes once however often the screen reopens; a second subscription would send the
  // analytics step twice for one game.
  if (!watchingGameStarts && _ctx.playTournamentGameCommand) {
    watchingGameStarts = true;
    AddUnsafe(_ctx.playTournamentGameCommand->Subscribe([self](const Tournaments::PlayMultipassTournamentGameDataPtr&) {
      self->SetShown();
      if (self->_ctx.analytics) self->_ctx.analytics->TutorialStep(PLAY_THIRD_GAME_STEP);
    }));
  }
  screen = AddUnsafe(TournamentEntryOptionsTutorialScreenEntity::Create({
      .viewTemplate = _ctx.viewTemplate,
      .uiRoot = _ctx.uiRoot,
      .contextSource = _ctx.contextSource,
      .activeTournament = _ctx.activeTournament,
      .playTournamentGameCommand = _ctx.playTournamentGameCommand,
  }));
}

}  // namespace Vornek::Quintar::UI
