// Keeps `combinedTournament` on the single tournament the common configuration names
// (`tournamentId`), while that tournament is in progress: chosen again at each
// configuration, taken when it is added in progress, dropped when it is removed or the
// dictionary is emptied. A replacement (a state change) waits for the next configuration.
//
//   AddUnsafe(ActiveTournamentPm::Create({commonConfiguration, tournaments, combinedTournament}));
#pragma once

#include <memory>
#include <string>

#include "app/competition/single/TournamentsPm.h"
#include "app/profile/data/CommonConfiguration.h"
#include "framework/core/BaseDisposable.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Tournaments {

class ActiveTournamentPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Data::CommonConfigurationPtr>> commonConfiguration;
    std::shared_ptr<::Rx::IReadOnlyReactiveDictionary<std::string, TournamentDataPtr>> tournaments;
    std::shared_ptr<::Rx::ReactiveProperty<TournamentDataPtr>> combinedTournament;
  };

  // Throws ArgumentNullException for a missing member.
  static std::shared_ptr<ActiveTournamentPm> Create(Ctx ctx);

 private:
  explicit ActiveTournamentPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  void OnConfigurationChanged(const Data::CommonConfigurationPtr& configuration);
  void OnTournamentAdded(const TournamentDataPtr& tournament);
  void OnTournamentRemoved(const TournamentDataPtr& tournament);
  void ClearTournaments();

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Tournaments
