/*
 * Connects the pro-tournament tab to a reactive tournament value and two commands. SetCtx builds
 * one play request, wires the buttons and subscribes Show, which swaps the two state containers
 * and refills the texts on each value. The play button and Show share that request object, so a
 * press sends the tournament stored last.
 */
#include "app/ui/extras/ProTournamentTabScreenView.h"

#include "framework/text/Formatter.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

using Framework::Text::Formatter;

void ProTournamentTabScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  // Built before the subscription below, because Show writes into it for a non-null tournament.
  playTournamentGameData =
      std::make_shared<Tournaments::PlayMultipassTournamentGameData>(Tournaments::PlayMultipassTournamentGameData{
          .tournament = _ctx.data ? _ctx.data->Value() : nullptr, .contextSource = CONTEXT_SOURCE});
  if (auto* button = playTournamentButton.Get())
    button->AddOnClick([this] {
      if (_ctx.playTournamentGameCommand) _ctx.playTournamentGameCommand->Execute(playTournamentGameData);
    });
  if (auto* button = rulesButton.Get())
    button->AddOnClick([this] {
      if (_ctx.showRulesCommand) _ctx.showRulesCommand->Execute(::Rx::Unit{});
    });
  if (_ctx.data)
    ::Rx::AddTo(_ctx.data->Subscribe([this](const Tournaments::MultipassTournamentDataPtr& t) { Show(t); }), *this);
}

void ProTournamentTabScreenView::Show(const Tournaments::MultipassTournamentDataPtr& tournament) {
  if (auto* container = activeStateContainer.Get()) container->SetActive(tournament != nullptr);
  if (auto* container = disabledStateContainer.Get()) container->SetActive(tournament == nullptr);
  auto* prize = prizeValueText.Get();
  auto* cost = costValueText.Get();
  if (!tournament) {
    if (prize) prize->SetText("");
    if (cost) cost->SetText("");
    return;
  }
  // Updated in place and only past the null check, so the request is never emptied here.
  playTournamentGameData->tournament = tournament;
  // The prize keeps two decimals, 5 giving "$5.00", while the cost drops trailing zeros, 5 giving
  // "$5".
  if (prize) prize->SetText("$" + Formatter::ToString(tournament->totalReward.tokens, "0.00"));
  if (cost) cost->SetText("$" + Formatter::ToString(tournament->entryCost.tokens, "0.##"));
}

void ProTournamentTabScreenView::OnDestroyed() {
  _ctx = {};
  playTournamentGameData.reset();
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
