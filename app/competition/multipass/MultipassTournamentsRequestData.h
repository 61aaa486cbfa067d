// Bodies of the multipass-tournament calls. Each carries the player's "id" and "token"
// first; every member goes out, and one a call leaves unset travels as null (strings and
// arrays) or its zero, as the backend expects.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/http/BaseAuthorizedRequestData.h"
#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Tournaments::Networking {

using Framework::Networking::BaseAuthorizedRequestData;

// A call fills one of the two.
struct MultipassTournamentRequestData : BaseAuthorizedRequestData {
  std::optional<std::string> tournament_id;
  std::optional<std::vector<std::string>> tournament_ids;
};
QUINTAR_JSON_RECORD_DERIVED(MultipassTournamentRequestData, BaseAuthorizedRequestData, tournament_id, tournament_ids)

struct TournamentParticipationRequestData : BaseAuthorizedRequestData {
  std::string participation_id;
};
QUINTAR_JSON_RECORD_DERIVED(TournamentParticipationRequestData, BaseAuthorizedRequestData, participation_id)

struct GameStartRequestData : BaseAuthorizedRequestData {
  std::string tournament_id;
  std::optional<std::string> participation_id;  // not set by the multipass client
  bool ad_payment = false;
  double start_price = 0;
};
QUINTAR_JSON_RECORD_DERIVED(GameStartRequestData, BaseAuthorizedRequestData, tournament_id, participation_id,
                            ad_payment, start_price)

struct GameResultRequestData : BaseAuthorizedRequestData {
  std::string tournament_id;
  uint32_t score = 0;
};
QUINTAR_JSON_RECORD_DERIVED(GameResultRequestData, BaseAuthorizedRequestData, tournament_id, score)

// A call fills one of the two.
struct MultipassTournamentParticipationClaimRewardRequestData : BaseAuthorizedRequestData {
  std::optional<std::string> participation_id;
  std::optional<std::vector<std::string>> participation_ids;
};
QUINTAR_JSON_RECORD_DERIVED(MultipassTournamentParticipationClaimRewardRequestData, BaseAuthorizedRequestData,
                            participation_id, participation_ids)

}  // namespace Vornek::Quintar::Tournaments::Networking
