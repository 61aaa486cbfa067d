// The requests the single-tournament repository answers: a sender builds one from its
// context, executes the repository's command with it and awaits the one result (the
// participation as stored; empty when its tournament is unknown), or the failure.
//
//   auto op = std::make_shared<UpdateTournamentParticipationOperation>(UpdateTournamentParticipationContext{id});
//   updateTournamentParticipationCommand->Execute(op);
//   TournamentParticipationDataPtr stored = co_await op;
#pragma once

#include <memory>
#include <string>

#include "app/competition/multipass/MultipassTournamentOperations.h"
#include "app/competition/single/TournamentMapping.h"
#include "app/competition/single/TournamentsResponseData.h"
#include "framework/core/ObservableOperation.h"

namespace Vornek::Quintar::Tournaments {

struct CreateOrUpdateTournamentParticipationFromResponseContext {
  std::shared_ptr<const Networking::TournamentParticipationResponseData> tournamentTryResponseData;
};

struct UpdateTournamentParticipationContext {
  std::string participationId;
};

struct UpdateTournamentContext {
  std::string tournamentId;
};

class CreateOrUpdateTournamentParticipationFromResponseOperation
    : public Framework::Rx::ObservableOperation<CreateOrUpdateTournamentParticipationFromResponseContext,
                                                TournamentParticipationDataPtr> {
 public:
  using ObservableOperation::ObservableOperation;
};

class UpdateTournamentParticipationOperation
    : public Framework::Rx::ObservableOperation<UpdateTournamentParticipationContext, TournamentParticipationDataPtr> {
 public:
  using ObservableOperation::ObservableOperation;
};

// For a refresh of one tournament; nothing answers it yet.
class UpdateTournamentOperation
    : public Framework::Rx::ObservableOperation<UpdateTournamentContext, TournamentDataPtr> {
 public:
  using ObservableOperation::ObservableOperation;
};

}  // namespace Vornek::Quintar::Tournaments
