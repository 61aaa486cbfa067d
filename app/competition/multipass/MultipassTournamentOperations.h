// The three requests the multipass repository answers: a sender builds one from its
// context, executes the repository's command with it and awaits the one result (the
// tournament or participation as stored), or the failure as an error.
//
//   auto op = std::make_shared<CreateOrUpdateMultipassTournamentParticipationOperation>(
//       CreateOrUpdateMultipassTournamentParticipationContext{participationId});
//   command->Execute(op);
//   MultipassTournamentParticipationDataPtr stored = co_await op;
#pragma once

#include <memory>
#include <string>

#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/competition/multipass/MultipassTournamentsResponseData.h"
#include "framework/core/ObservableOperation.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::Tournaments {

struct CreateOrUpdateMultipassTournamentContext {
  std::string tournamentId;
};

struct CreateOrUpdateMultipassTournamentParticipationContext {
  std::string participationId;
};

struct CreateOrUpdateMultipassTournamentParticipationFromResponseContext {
  std::shared_ptr<const Networking::MultipassTournamentParticipationResponseData> participationResponseData;
};

class CreateOrUpdateMultipassTournamentOperation
    : public Framework::Rx::ObservableOperation<CreateOrUpdateMultipassTournamentContext, MultipassTournamentDataPtr> {
 public:
  using ObservableOperation::ObservableOperation;
};

class CreateOrUpdateMultipassTournamentParticipationOperation
    : public Framework::Rx::ObservableOperation<CreateOrUpdateMultipassTournamentParticipationContext,
                                                MultipassTournamentParticipationDataPtr> {
 public:
  using ObservableOperation::ObservableOperation;
};

class CreateOrUpdateMultipassTournamentParticipationFromResponseOperation
    : public Framework::Rx::ObservableOperation<CreateOrUpdateMultipassTournamentParticipationFromResponseContext,
                                                MultipassTournamentParticipationDataPtr> {
 public:
  using ObservableOperation::ObservableOperation;
};

template <class Operation>
using OperationCommandPtr = std::shared_ptr<::Rx::IReactiveCommand<std::shared_ptr<Operation>>>;

}  // namespace Vornek::Quintar::Tournaments
