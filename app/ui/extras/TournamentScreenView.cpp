/*
 * Builds the tournament screen: SetCtx binds the play buttons to one event and adds a row per
 * round, and OnCurrentRoundChanged fills the cost texts. Rows are kept as plain pointers for
 * RoundViews(), and the list is cleared on destruction.
 */
#include "app/ui/extras/TournamentScreenView.h"

#include "app/ui/theme/UiBuild.h"

#include <string>
#include <utility>

namespace Vornek::Quintar::UI {

void TournamentScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  for (const auto& button : {playFirstRoundButton, continueNextRoundButton, retryCurrentRoundButton})
    if (auto* target = button.Get())
      target->AddOnClick([this] {
        if (_ctx.playTournamentGameEvent) _ctx.playTournamentGameEvent->Notify(_ctx.tournamentData);
      });
  auto* root = roundViewsRoot.Get();
  // The buttons are bound by now, so a missing root or tournament costs only the rows.
  if (!root || !_ctx.tournamentData) return;
  for (const auto& round : _ctx.tournamentData->rounds) {
    auto* view = roundViewTemplate.Instantiate<TournamentRoundView>(*root);
    if (!view) continue;
    // This also puts the new row in state 0.
    view->SetCtx({round});
    _roundViews.push_back(view);
  }
  // The list and the panel holding it grow with the rows.
  UiBuild::FitCard(*root);
  if (auto* panel = root->Parent()) UiBuild::FitCard(*panel);
}

void TournamentScreenView::OnCurrentRoundChanged(const std::shared_ptr<Data::RoundData>& round) {
  // A null round gives an empty string, which blanks the cost texts.
  const std::string cost = round ? std::to_string(round->entryCost.tickets) : std::string();
  for (const auto& text : {playFirstRoundCostText, continueNextRoundCostText, retryRoundCostText})
    if (auto* target = text.Get()) target->SetText(cost);
  // The exchange empties the member before disposing, so the same subscription is never disposed
  // again from here or from OnDestroyed.
  if (auto subscription = std::exchange(roundStateChangeSubscription, nullptr)) subscription->Dispose();
}

void TournamentScreenView::OnDestroyed() {
  if (auto subscription = std::exchange(roundStateChangeSubscription, nullptr)) subscription->Dispose();
  _ctx = {};
  _roundViews.clear();
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
