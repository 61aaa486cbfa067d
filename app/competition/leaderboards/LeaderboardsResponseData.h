// What the leaderboard paths answer: the leaderboard definitions with their reward bands,
// the periods the signed-in player takes part in, and the rating rows of one period.
// Member names are the wire keys; enumerations travel as integers, and a number outside
// the named members is kept as it came (the repository maps it to UNKNOWN or PREPARE).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/competition/multipass/MultipassTournamentsResponseData.h"
#include "app/profile/api/ProfileResponseData.h"
#include "framework/http/BaseAuthorizedRequestData.h"
#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Leaderboards::Networking {

using Quintar::ItemResponseData;
using Tournaments::Networking::TournamentEntryCostResponseData;

// One reward band: every row from one after the previous band's low_place (row 0 for the
// first band) to low_place, inclusive, earns `ticket` and `token`.
struct LeaderboardRewardResponseData : ItemResponseData {
  uint32_t low_place = 0;
};
QUINTAR_JSON_RECORD_DERIVED(LeaderboardRewardResponseData, ItemResponseData, low_place)

struct LeaderboardResponseData {
  enum class LeaderboardType : uint8_t { normal = 0, medal = 1 };
  enum class LeaderboardState : uint8_t { wait = 0, construct = 1, active = 2, wait_players = 3, finish = 4 };

  std::string id;
  std::string name;
  std::string description;
  std::string image;
  std::vector<LeaderboardRewardResponseData> rewards;  // in row order
  LeaderboardType type = LeaderboardType::normal;
  bool best_score = false;  // true: a player's best single score counts; false: scores add up
  std::string game_id;
  LeaderboardState state = LeaderboardState::wait;
  // Carried, not read: the period that counts is each participation's own.
  int64_t start_unix_time = 0;
  int64_t end_unix_time = 0;
};
QUINTAR_JSON_ENUM(LeaderboardResponseData::LeaderboardType, normal, medal)
QUINTAR_JSON_ENUM(LeaderboardResponseData::LeaderboardState, wait, construct, active, wait_players, finish)
QUINTAR_JSON_RECORD(LeaderboardResponseData, id, name, description, image, rewards, type, best_score, game_id, state,
                    start_unix_time, end_unix_time)

// One period of a leaderboard in which the player takes part. Declared on the authorised
// record as the server's is, so "id" and "token" keys are accepted (and not read).
struct LeaderboardUserStateResponseData : Framework::Networking::BaseAuthorizedRequestData {
  enum class LeaderboardUserState : uint8_t { progress = 0, ranged = 1, claimed = 2 };

  int64_t start_unix_time = 0;  // also the period's key
  int64_t end_unix_time = 0;
  uint32_t score = 0;
  uint32_t place = 0;
  uint32_t try_count = 0;
  TournamentEntryCostResponseData rwd;
  LeaderboardUserState state = LeaderboardUserState::progress;
  bool my_data = false;
};
QUINTAR_JSON_ENUM(LeaderboardUserStateResponseData::LeaderboardUserState, progress, ranged, claimed)
QUINTAR_JSON_RECORD_DERIVED(LeaderboardUserStateResponseData, Framework::Networking::BaseAuthorizedRequestData,
                            start_unix_time, end_unix_time, score, place, try_count, rwd, state, my_data)

// One rating row; its place is its position in the answer, counted from the asked start.
struct LeaderboardPlaceResponseData {
  std::string prof_id;
  std::string name;
  std::string avatar_image;
  uint32_t score = 0;
};
QUINTAR_JSON_RECORD(LeaderboardPlaceResponseData, prof_id, name, avatar_image, score)

}  // namespace Vornek::Quintar::Leaderboards::Networking
