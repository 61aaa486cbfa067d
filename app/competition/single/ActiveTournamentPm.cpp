/*
 * Combines two sources, the common configuration and the tournament dictionary, into the one value
 * `combinedTournament`. A new configuration searches the whole dictionary, while an addition or
 * removal looks only at the entry concerned. The two can therefore arrive in either order: a
 * tournament added early is found by the search, one added late is matched on arrival.
 */
#include "app/competition/single/ActiveTournamentPm.h"

#include "framework/core/Exceptions.h"

namespace Vornek::Quintar::Tournaments {

std::shared_ptr<ActiveTournamentPm> ActiveTournamentPm::Create(Ctx ctx) {
  if (!ctx.commonConfiguration) throw Framework::ArgumentNullException("commonConfiguration");
  if (!ctx.tournaments) throw Framework::ArgumentNullException("tournaments");
  if (!ctx.combinedTournament) throw Framework::ArgumentNullException("combinedTournament");
  std::shared_ptr<ActiveTournamentPm> pm(new ActiveTournamentPm(std::move(ctx)));
  pm->Start();
  return pm;
}

// Own subscriptions: they may bind `this`.
void ActiveTournamentPm::Start() {
  AddUnsafe(_ctx.tournaments->ObserveAdd()->Subscribe([this](const auto& added) { OnTournamentAdded(added.Value); }));
  AddUnsafe(_ctx.tournaments->ObserveRemove()->Subscribe(
      [this](const auto& removed) { OnTournamentRemoved(removed.Value); }));
  AddUnsafe(_ctx.tournaments->ObserveReset()->Subscribe([this](const ::Rx::Unit&) { ClearTournaments(); }));
  AddUnsafe(_ctx.commonConfiguration->Subscribe(
      [this](const Data::CommonConfigurationPtr& configuration) { OnConfigurationChanged(configuration); }));
}

void ActiveTournamentPm::OnConfigurationChanged(const Data::CommonConfigurationPtr& configuration) {
  if (!configuration) {
    _ctx.combinedTournament->SetValue(nullptr);
    return;
  }
  TournamentDataPtr chosen;
  // Takes the first match and skips null entries.
  _ctx.tournaments->ForEach([&](const std::string& id, const TournamentDataPtr& tournament) {
    if (!chosen && tournament && tournament->state == Data::TournamentState::IN_PROGRESS &&
        id == configuration->tournamentId)
      chosen = tournament;
  });
  // Written even when nothing matched, so a configuration that names an absent or not running
  // tournament clears the earlier choice.
  _ctx.combinedTournament->SetValue(chosen);
}

void ActiveTournamentPm::OnTournamentAdded(const TournamentDataPtr& tournament) {
  // An empty `tournamentId` names no tournament and matches nothing here. An addition that does
  // not match leaves the current choice alone.
  const auto& configuration = _ctx.commonConfiguration->Value();
  if (configuration && tournament && tournament->state == Data::TournamentState::IN_PROGRESS &&
      !configuration->tournamentId.empty() && configuration->tournamentId == tournament->id)
    _ctx.combinedTournament->SetValue(tournament);
}

void ActiveTournamentPm::OnTournamentRemoved(const TournamentDataPtr& tournament) {
  // Compared by pointer, so the removal of any other tournament object leaves the chosen one in
  // place.
  if (tournament && tournament == _ctx.combinedTournament->Value()) _ctx.combinedTournament->SetValue(nullptr);
}

void ActiveTournamentPm::ClearTournaments() { _ctx.combinedTournament->SetValue(nullptr); }

}  // namespace Vornek::Quintar::Tournaments
