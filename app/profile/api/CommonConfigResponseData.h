// The wire form of the "config/common" answer: the main tournament, version minimums and the
// A/B tables. Nested records are shared and null when the server leaves them out, so the
// configuration part can tell "absent" from "zero" (an answer without "ab" has no group tables).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/json/JsonFields.h"
#include "rx/OrderedDictionary.h"

namespace Vornek::Quintar {

struct CommonConfigPlatformResponse {
  std::string hard;  // below it an update is required
  std::string soft;  // below it an update is offered
};
QUINTAR_JSON_RECORD(CommonConfigPlatformResponse, hard, soft)

struct CommonConfigMinVersionResponse {
  std::shared_ptr<CommonConfigPlatformResponse> android;
  std::shared_ptr<CommonConfigPlatformResponse> ios;
};
QUINTAR_JSON_RECORD(CommonConfigMinVersionResponse, android, ios)

struct AdPlacementConfigResponse {
  std::string type;  // "banner", "interstitial", "rewarded"; anything else means none
  uint32_t count = 0;
  uint32_t gamesCount = 0;
};
QUINTAR_JSON_RECORD(AdPlacementConfigResponse, type, count, gamesCount)

struct CommonConfigAdsConfigResponse {
  std::shared_ptr<AdPlacementConfigResponse> beforeGame;
  std::shared_ptr<AdPlacementConfigResponse> inGame;
  std::shared_ptr<AdPlacementConfigResponse> afterGame;
};
QUINTAR_JSON_RECORD(CommonConfigAdsConfigResponse, beforeGame, inGame, afterGame)

struct CommonConfigTournamentResponse {
  std::optional<std::string> id;
};
QUINTAR_JSON_RECORD(CommonConfigTournamentResponse, id)

struct CommonConfigDefaultResponse {
  std::shared_ptr<CommonConfigAdsConfigResponse> ad;
  std::shared_ptr<CommonConfigTournamentResponse> tournament;
};
QUINTAR_JSON_RECORD(CommonConfigDefaultResponse, ad, tournament)

struct CommonConfigGroupsResponse {
  // By segment name; none when the server sends no table.
  std::optional<Rx::OrderedDictionary<std::string, std::shared_ptr<CommonConfigAdsConfigResponse>>> ad;
  std::optional<Rx::OrderedDictionary<std::string, std::shared_ptr<CommonConfigTournamentResponse>>> tournament;
};
QUINTAR_JSON_RECORD(CommonConfigGroupsResponse, ad, tournament)

struct CommonConfigAbResponse {
  std::shared_ptr<CommonConfigDefaultResponse> default_;
  std::shared_ptr<CommonConfigGroupsResponse> groups;
};
QUINTAR_JSON_RECORD(CommonConfigAbResponse, (default_, "default"), groups)

struct CommonConfigGetResponseData {
  std::string tournamentId;
  std::string freeTournamentId;
  std::string proTournamentId;
  int32_t activeParticipationLimit = 0;
  Rx::OrderedDictionary<std::string, std::string> groupTournamentMap;  // A/B group -> tournament id
  std::shared_ptr<CommonConfigMinVersionResponse> minVersion;
  std::shared_ptr<CommonConfigAbResponse> ab;
};
QUINTAR_JSON_RECORD(CommonConfigGetResponseData, tournamentId, freeTournamentId, proTournamentId,
                    activeParticipationLimit, groupTournamentMap, minVersion, ab)

}  // namespace Vornek::Quintar
