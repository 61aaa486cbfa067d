// Bodies of the single-tournament calls beyond the multipass ones they share (the start,
// result and participation records of MultipassTournamentsRequestData.h). Each carries the
// player's "id" and "token" first; every member goes out, an unset one as null.
#pragma once

#include <optional>
#include <string>

#include "app/competition/multipass/MultipassTournamentsRequestData.h"
#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Tournaments::Networking {

struct TournamentParticipationListRequestData : BaseAuthorizedRequestData {
  std::string tournament_id;
};
QUINTAR_JSON_RECORD_DERIVED(TournamentParticipationListRequestData, BaseAuthorizedRequestData, tournament_id)

struct RoomRequestData : BaseAuthorizedRequestData {
  std::string tour_id;
  std::string room_id;
};
QUINTAR_JSON_RECORD_DERIVED(RoomRequestData, BaseAuthorizedRequestData, tour_id, room_id)

// The claim names the participation alone: `tournament_id` travels as null.
struct TournamentParticipationClaimRequestData : BaseAuthorizedRequestData {
  std::optional<std::string> tournament_id;
  std::string participation_id;
};
QUINTAR_JSON_RECORD_DERIVED(TournamentParticipationClaimRequestData, BaseAuthorizedRequestData, tournament_id,
                            participation_id)

// A claim by tournament and try; no call sends it.
struct ParticipationClaimRewardRequestData {
  std::string tour_id;
  std::string try_id;
};
QUINTAR_JSON_RECORD(ParticipationClaimRewardRequestData, tour_id, try_id)

}  // namespace Vornek::Quintar::Tournaments::Networking
