/*
 * Keeps the play-again button in step with two independent sources: the active tournament decides
 * whether it can be pressed, and the last play choice decides which label it shows. SetCtx
 * subscribes to both, and a missing source is treated as a null value. A click sends only the
 * context source; the chosen option is not part of the request.
 */
#include "app/ui/tournaments/TournamentPlayButtonView.h"

#include "framework/text/Formatter.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

namespace {
void SetActive(const Engine::GameObjectHandle& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}
}  // namespace

void TournamentPlayButtonView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (auto* button = playButton.Get())
    button->AddOnClick([this] {
      // The context is read at click time, so after OnDestroyed has emptied it a click does
      // nothing.
      if (_ctx.playTournamentGameCommand) _ctx.playTournamentGameCommand->Execute({_ctx.contextSource});
    });
  if (_ctx.tournament)
    ::Rx::AddTo(_ctx.tournament->Subscribe(
                    [this](const Tournaments::MultipassTournamentDataPtr& tournament) { ShowTournament(tournament); }),
                *this);
  else
    ShowTournament(nullptr);
  if (_ctx.lastPlayTournamentGameData)
    ::Rx::AddTo(_ctx.lastPlayTournamentGameData->Subscribe(
                    [this](const Tournaments::PlayMultipassTournamentGameDataPtr& play) { ShowLastPlay(play); }),
                *this);
  else
    ShowLastPlay(nullptr);
}

void TournamentPlayButtonView::ShowTournament(const Tournaments::MultipassTournamentDataPtr& tournament) {
  const bool enabled = tournament && tournament->enabled;
  if (auto* button = playButton.Get()) button->SetInteractable(enabled);
  SetActive(enabledState, enabled);
  SetActive(disabledState, !enabled);
}

void TournamentPlayButtonView::ShowLastPlay(const Tournaments::PlayMultipassTournamentGameDataPtr& play) {
  // With no choice yet the text is blank and both labels below are hidden; otherwise exactly one
  // of them shows.
  if (auto* text = priceLabelText.Get())
    text->SetText(play ? "$" + Framework::Text::Formatter::ToString(play->tokens, "0.0#") : std::string());
  SetActive(adsLabel, play && play->adPayment);
  SetActive(priceLabel, play && !play->adPayment);
}

void TournamentPlayButtonView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
