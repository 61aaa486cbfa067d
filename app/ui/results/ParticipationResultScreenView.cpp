/*
 * Binds the closed-room screen's buttons and shows its optional parts by the number of
 * participants. Handlers read _ctx when they run, and OnDestroyed empties it, which also releases
 * the shared commands and data.
 */
#include "app/ui/results/ParticipationResultScreenView.h"

#include <utility>

#include "app/ui/results/ResultsText.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

void ParticipationResultScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (auto* button = playNewParticipationButton.Get())
    button->SetCtx({_ctx.combinedTournament, _ctx.lastPlayTournamentGameData, _ctx.playTournamentGameCommand,
                    PLAY_SOURCE});
  if (auto* button = closeScreenButton.Get())
    button->AddOnClick([this] {
      if (_ctx.closeScreenCommand) _ctx.closeScreenCommand->Execute();
    });
  // Missing data counts as 0 participants, which hides both parts. With 5 the header shows but the
  // full leaderboard button does not; that one needs at least 7.
  const int32_t participants = _ctx.data ? _ctx.data->participantCount : 0;
  ResultsText::SetActive(leaderboardHeaderContainer, participants > 3);
  if (auto* button = showFullLeaderboardButton.Get()) {
    button->gameObject().SetActive(participants > 6);
    button->AddOnClick([this] {
      if (_ctx.showLeaderboardScreenCommand) _ctx.showLeaderboardScreenCommand->Execute();
    });
  }
  // Hidden until the waiting tutorial is done; this view never shows it again.
  auto hideBeforeTutorial = [this] {
    // A missing save counts as a tutorial not done, so the button is hidden.
    const bool tutorialDone = _ctx.waitingScreenTutorialSave && _ctx.waitingScreenTutorialSave->Value();
    if (auto* button = playNewParticipationButton.Get(); button && !tutorialDone) button->gameObject().SetActive(false);
  };
  // Runs again on each tournament update; AddTo ties the subscription to this component.
  if (_ctx.combinedTournament)
    ::Rx::AddTo(_ctx.combinedTournament->Subscribe(
                    [hideBeforeTutorial](const Tournaments::MultipassTournamentDataPtr&) { hideBeforeTutorial(); }),
                *this);
  else
    hideBeforeTutorial();
}

void ParticipationResultScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
