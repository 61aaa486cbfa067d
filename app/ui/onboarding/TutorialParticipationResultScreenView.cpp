/*
 * Sets which parts of the result screen show, from the number of places, and turns its buttons
 * into commands. Missing participation data counts as no places, and a command that isn't given
 * makes its button do nothing.
 */
#include "app/ui/onboarding/TutorialParticipationResultScreenView.h"

namespace Vornek::Quintar::UI {

using Tournaments::PlayMultipassTournamentGameData;

void TutorialParticipationResultScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  const size_t entries = _ctx.tutorialParticipationData ? _ctx.tutorialParticipationData->places.size() : 0;
  // The pedestals take the first three places, so the header needs a fourth: 3 entries hide it, 4
  // show it.
  if (auto* header = leaderboardHeaderContainer.Get()) header->SetActive(entries > 3);
  if (auto* button = showFullLeaderboardButton.Get()) {
    // Six entries still leave the button hidden; the seventh brings it up.
    button->gameObject().SetActive(entries > 6);
    button->AddOnClick([this] {
      if (_ctx.showLeaderboardScreenCommand) _ctx.showLeaderboardScreenCommand->Execute(::Rx::Unit{});
    });
  }
  if (auto* button = closeScreenButton.Get())
    button->AddOnClick([this] {
      if (_ctx.closeScreenCommand) _ctx.closeScreenCommand->Execute(::Rx::Unit{});
    });
  // The tournament current now: a later change of the active tournament does not move it.
  auto free = std::make_shared<PlayMultipassTournamentGameData>(PlayMultipassTournamentGameData{
      .tournament = _ctx.combinedTournament ? _ctx.combinedTournament->Value() : nullptr,
      .contextSource = FREE_PLAY_SOURCE,
      .adPayment = false,
      .tickets = 0,
      .tokens = 0,
      .medalsMultiplier = 0,
  });
  // Each press sends the same prepared data object, whose tournament is null when none was
  // current.
  if (auto* button = playNewParticipationFreeButton.Get())
    button->AddOnClick([this, free] {
      if (_ctx.playNewParticipationCommand) _ctx.playNewParticipationCommand->Execute(free);
    });
}

void TutorialParticipationResultScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
