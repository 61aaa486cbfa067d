// Keeps the profile's `combinedTournament` (the one multipass tournament the tournament tab
// offers) on the tournament the player's tournament A/B group names: taken from the
// repository's dictionary, or asked for through its tournament operation, and only while
// it is enabled. Each configuration answer chooses again; an added tournament of the group
// is taken, one that is disabled, removed or emptied away is dropped.
//
//   AddUnsafe(ActiveMultipassTournamentPm::Create({commonConfiguration, tournaments, group, combined, command}));
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/competition/multipass/MultipassTournamentOperations.h"
#include "app/competition/multipass/MultipassTournamentsPm.h"
#include "app/profile/data/AbGroupConfigs.h"
#include "app/profile/data/CommonConfiguration.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/Task.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Tournaments {

class ActiveMultipassTournamentPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Data::CommonConfigurationPtr>> commonConfiguration;
    std::shared_ptr<::Rx::IReadOnlyReactiveDictionary<std::string, MultipassTournamentDataPtr>> tournaments;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<AbTests::TournamentGroupConfig>> tournamentAbGroupConfig;
    std::shared_ptr<::Rx::ReactiveProperty<MultipassTournamentDataPtr>> combinedTournament;
    OperationCommandPtr<CreateOrUpdateMultipassTournamentOperation> createOrUpdateTournamentCommand;
  };

  // Throws ArgumentNullException for a missing member.
  static std::shared_ptr<ActiveMultipassTournamentPm> Create(Ctx ctx);

 private:
  explicit ActiveMultipassTournamentPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  std::shared_ptr<ActiveMultipassTournamentPm> Self() {
    return std::static_pointer_cast<ActiveMultipassTournamentPm>(shared_from_this());
  }
  void Start();
  void Select(const Data::CommonConfigurationPtr& configuration);
  static Framework::Async::Task<> RequestAsync(std::shared_ptr<ActiveMultipassTournamentPm> self, std::string id,
                                               uint64_t selection);
  std::string GroupTournamentId() const;
  void Take(const MultipassTournamentDataPtr& tournament);

  Ctx _ctx;
  // Counts the choices: a tournament asked for by an earlier one is not taken when it arrives.
  uint64_t _selection = 0;
};

}  // namespace Vornek::Quintar::Tournaments
