/*
 * Opens the one-button welcome and reports its steps to analytics. The button's press comes back
 * through a weak callback to OnClose, which reports, starts the game and disposes the entity.
 */
#include "app/ui/onboarding/TutorialWelcomeScreenEntity.h"

#include "app/ui/onboarding/TermsLinks.h"
#include "app/ui/onboarding/WelcomeScreenEntity.h"

namespace Vornek::Quintar::UI {

TutorialWelcomeScreenEntity::TutorialWelcomeScreenEntity(Ctx ctx)
    : _ctx(std::move(ctx)),
      playTournamentGameData{.tournament = nullptr,
                             .source = WelcomeScreenEntity::TUTORIAL_SOURCE,
                             .adPayment = true,
                             .tokens = 0,
                             .tickets = 0} {}

std::shared_ptr<TutorialWelcomeScreenEntity> TutorialWelcomeScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<TutorialWelcomeScreenEntity>(new TutorialWelcomeScreenEntity(std::move(ctx)));
  // Build runs after the shared pointer exists, because it takes a weak reference to the entity.
  entity->Build();
  return entity;
}

void TutorialWelcomeScreenEntity::Build() {
  std::weak_ptr<TutorialWelcomeScreenEntity> weak = WeakSelf(this);
  _view = OpenScreen<TutorialWelcomeScreenView>(_ctx.viewAsset, _ctx.uiRoot, TutorialWelcomeScreenView::Ctx{[weak] {
                                                  // The view doesn't keep the entity alive, and a
                                                  // press after disposal is dropped; the locked
                                                  // pointer holds the entity until OnClose returns.
                                                  if (auto self = weak.lock(); self && !self->IsDisposed())
                                                    self->OnClose();
                                                }});
  if (auto* view = _view.Get()) TermsLinks::Bind(view->TermsHyperlinks(), _ctx.externalLinksSettings, _alive);
  Report(SHOW_STEP);
}

void TutorialWelcomeScreenEntity::OnClose() {
  Report(CONTINUE_STEP);
  if (_ctx.playTournamentGameCommand) _ctx.playTournamentGameCommand->Execute(playTournamentGameData);
  // Disposal comes last, after the command has been given the game data this entity owns.
  Dispose();
}

void TutorialWelcomeScreenEntity::Report(const char* step) {
  if (_ctx.analytics) _ctx.analytics->TutorialStep(step);
}

}  // namespace Vornek::Quintar::UI
