/*
 * Binds the open-room screen: its buttons, the text with the number of missing players, and the
 * play button's visibility. Both subscriptions are tied to the component, and the callbacks that
 * use _ctx read it when they run, until OnDestroyed empties it.
 */
#include "app/ui/results/ParticipationResultWaitingScreenView.h"

#include <algorithm>
#include <utility>

#include "app/ui/results/ResultsText.h"
#include "framework/localization/TextLabelLocalizedTextExtension.h"
#include "framework/text/Formatter.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

namespace {
bool Playable(const Tournaments::MultipassTournamentDataPtr& tournament) { return tournament && tournament->enabled; }
}  // namespace

// ctx.data must be set, as it is dereferenced without a check; the tournament and the commands may
// be missing.
void ParticipationResultWaitingScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (auto* button = playNewParticipationButton.Get())
    button->SetCtx({_ctx.combinedTournament, _ctx.lastPlayTournamentGameData, _ctx.playLastTournamentGameCommand,
                    PLAY_SOURCE});
  if (auto* button = closeScreenButton.Get())
    button->AddOnClick([this] {
      if (_ctx.closeScreenCommand) _ctx.closeScreenCommand->Execute();
    });
  // The room's size comes from its tournament; a table without it counts its own seats.
  const auto& data = *_ctx.data;
  const auto tournament = data.tournament.lock();
  const int64_t maxParticipants =
      tournament ? tournament->maxParticipantCount : static_cast<int64_t>(data.leaderboardPlaces.size());
  // First the free seats, then the room size: 7 of 10 seats taken gives {3, 10}. The lower bound
  // of 0 keeps the text from showing a negative number if participants exceed the size.
  const std::pair<int64_t, int64_t> counts{std::max<int64_t>(0, maxParticipants - data.participantCount),
                                           maxParticipants};
  ::Rx::AddTo(Framework::Localization::TextLabelLocalizedTextExtension::FromLocalizedText(
                  waitingPlayersText, WAITING_PLAYERS_TERM, counts,
                  [](const std::string& text, const std::pair<int64_t, int64_t>& c) {
                    return Framework::Text::Formatter::Format(text, c.first, c.second);
                  }),
              *this);
  if (_ctx.combinedTournament)
    ::Rx::AddTo(_ctx.combinedTournament->Subscribe([this](const Tournaments::MultipassTournamentDataPtr& active) {
      // The save is read at each tournament update, not watched by itself. The button shows only
      // if the tutorial is done and the tournament is enabled, and a later update can hide it
      // again.
      const bool tutorialDone = _ctx.waitingScreenTutorialSave && _ctx.waitingScreenTutorialSave->Value();
      if (auto* button = playNewParticipationButton.Get())
        button->gameObject().SetActive(tutorialDone && Playable(active));
    }),
                *this);
  else if (auto* button = playNewParticipationButton.Get())
    button->gameObject().SetActive(false);
}

void ParticipationResultWaitingScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
