/*
 * Keeps `combinedTournament` set to the enabled tournament named by the player's group
 * configuration, or to null. A new common configuration triggers a selection, which uses a
 * tournament already in the dictionary or requests it, while dictionary events adjust the choice
 * in between. Every change of choice moves the `_selection` counter, and an answer that comes back
 * to an older number is dropped.
 */
#include "app/competition/multipass/ActiveMultipassTournamentPm.h"

#include <utility>

#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"

namespace Vornek::Quintar::Tournaments {

// The checked members are the ones used later without null checks. Start is called once a shared
// pointer owns the object, since a subscription may lead to Select, which needs Self().
std::shared_ptr<ActiveMultipassTournamentPm> ActiveMultipassTournamentPm::Create(Ctx ctx) {
  if (!ctx.commonConfiguration) throw Framework::ArgumentNullException("commonConfiguration");
  if (!ctx.tournaments) throw Framework::ArgumentNullException("tournaments");
  if (!ctx.tournamentAbGroupConfig) throw Framework::ArgumentNullException("tournamentAbGroupConfig");
  if (!ctx.combinedTournament) throw Framework::ArgumentNullException("combinedTournament");
  if (!ctx.createOrUpdateTournamentCommand) throw Framework::ArgumentNullException("createOrUpdateTournamentCommand");
  std::shared_ptr<ActiveMultipassTournamentPm> pm(new ActiveMultipassTournamentPm(std::move(ctx)));
  pm->Start();
  return pm;
}

// Own subscriptions: they may bind `this`.
void ActiveMultipassTournamentPm::Start() {
  AddUnsafe(_ctx.commonConfiguration->Subscribe([this](const Data::CommonConfigurationPtr& c) { Select(c); }));
  AddUnsafe(_ctx.tournaments->ObserveAdd()->Subscribe([this](const auto& added) {
    // Read at each event, because the group configuration has no subscription of its own: a
    // changed id takes effect with the next configuration or add.
    const std::string id = GroupTournamentId();
    if (_ctx.commonConfiguration->Value() && added.Value && added.Value->enabled && !id.empty() &&
        added.Value->id == id)
      Take(added.Value);
  }));
  // A replaced tournament that became enabled waits for the next configuration or add.
  AddUnsafe(_ctx.tournaments->ObserveReplace()->Subscribe([this](const auto&) {
    const auto& current = _ctx.combinedTournament->Value();
    if (current && !current->enabled) Take(nullptr);
  }));
  AddUnsafe(_ctx.tournaments->ObserveRemove()->Subscribe([this](const auto& removed) {
    // Compares the objects, not the ids, so removing another tournament leaves the choice alone.
    if (removed.Value && removed.Value == _ctx.combinedTournament->Value()) Take(nullptr);
  }));
  AddUnsafe(_ctx.tournaments->ObserveReset()->Subscribe([this](const ::Rx::Unit&) { Take(nullptr); }));
}

std::string ActiveMultipassTournamentPm::GroupTournamentId() const {
  return _ctx.tournamentAbGroupConfig->Value().id.value_or("");
}

// The counter moves before the value is set, so a request still waiting can no longer overwrite
// this choice.
void ActiveMultipassTournamentPm::Take(const MultipassTournamentDataPtr& tournament) {
  ++_selection;
  _ctx.combinedTournament->SetValue(tournament);
}

// A known tournament settles the choice at once, and a disabled one gives null without a request.
// For an unknown id the current choice stays until the answer arrives.
void ActiveMultipassTournamentPm::Select(const Data::CommonConfigurationPtr& configuration) {
  const std::string id = GroupTournamentId();
  if (!configuration || id.empty()) {
    Take(nullptr);
    return;
  }
  MultipassTournamentDataPtr known;
  if (_ctx.tournaments->TryGetValue(id, known) && known) {
    Take(known->enabled ? known : nullptr);
    return;
  }
  // If this request gets number 5 and another selection or Take moves the counter to 6, its answer
  // is ignored.
  RequestAsync(Self(), id, ++_selection);
}

// Hands the operation to whoever handles the command, then waits for that same object to complete.
// If the enabled tournament is added to the dictionary meanwhile, the add handler takes it and
// this answer is dropped.
Framework::Async::Task<> ActiveMultipassTournamentPm::RequestAsync(std::shared_ptr<ActiveMultipassTournamentPm> self,
                                                                   std::string id, uint64_t selection) {
  auto operation =
      std::make_shared<CreateOrUpdateMultipassTournamentOperation>(CreateOrUpdateMultipassTournamentContext{id});
  self->_ctx.createOrUpdateTournamentCommand->Execute(operation);
  MultipassTournamentDataPtr tournament;
  std::exception_ptr failure;
  try {
    tournament = co_await operation;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    Debug::LogException(failure);  // the current choice stays
    co_return;
  }
  if (selection != self->_selection) co_return;  // chosen again meanwhile
  self->Take(tournament && tournament->enabled ? tournament : nullptr);
}

}  // namespace Vornek::Quintar::Tournaments
