/*
 * Fills the second waiting pop-up from the context it is given. SetCtx stores that context first,
 * since the click handler and the tournament subscription read it later through this. The play
 * button gets its own context, and its visibility follows the active tournament.
 */
#include "app/ui/results/TutorialPlayNewWaitingResultScreenView.h"

#include <utility>

#include "app/ui/results/TutorialWaitingResultScreenView.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

void TutorialPlayNewWaitingResultScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (auto* button = playNewParticipationButton.Get())
    button->SetCtx({_ctx.combinedTournament, _ctx.lastPlayTournamentGameData, _ctx.playLastTournamentGameCommand,
                    PLAY_SOURCE});
  if (auto* button = closeScreenButton.Get())
    button->AddOnClick([this] {
      if (_ctx.closeScreenCommand) _ctx.closeScreenCommand->Execute();
    });
  // The saved flag is read on each call, so the button is judged by its value at that moment. A
  // null tournament hides the button.
  auto show = [this](const Tournaments::MultipassTournamentDataPtr& active) {
    const bool tutorialDone = _ctx.waitingScreenTutorialSave && _ctx.waitingScreenTutorialSave->Value();
    if (auto* button = playNewParticipationButton.Get())
      button->gameObject().SetActive(tutorialDone && active && active->enabled);
  };
  if (_ctx.combinedTournament)
    ::Rx::AddTo(_ctx.combinedTournament->Subscribe(show), *this);
  else
    show(nullptr);
  TutorialWaitingResultScreenView::ShowContentDelayed(*this, content, showContentDelay);
}

void TutorialPlayNewWaitingResultScreenView::OnDestroyed() {
  // Drops the shared references before the base class finishes its own teardown.
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
