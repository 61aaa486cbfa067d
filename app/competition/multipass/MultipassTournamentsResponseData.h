// What the multipass-tournament paths answer: the game catalogue, tournaments with their
// entry prices and reward ranges, the player's participations with their room results,
// and a start's pass id. Member names are the wire keys (already snake_case), so both
// codecs write them unchanged. Absent arrays read as empty; the repository maps these
// onto the app's model (MultipassTournamentsPm).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/profile/api/ProfileResponseData.h"
#include "framework/json/JsonFields.h"
#include "framework/json/RawJson.h"

namespace Vornek::Quintar::Tournaments::Networking {

using Quintar::ItemResponseData;

// One game of "game/list".
struct GameResponseData {
  std::string id;
  std::string name;
  std::string game_type;  // the scene that hosts the game ("Blocks")
  std::string image_url;
  Framework::Json::RawJson gameplay;  // the game's tuning; empty when absent or null
};
QUINTAR_JSON_RECORD(GameResponseData, id, name, game_type, image_url, gameplay)

struct GameStartResponseData {
  std::string tournament_pass_id;
};
QUINTAR_JSON_RECORD(GameStartResponseData, tournament_pass_id)

// One paid entry option: its price and the medals multiplier it buys.
struct TournamentEntryCostOptionsResponseData {
  double token = 0;
  uint32_t medal_multiplier = 0;
};
QUINTAR_JSON_RECORD(TournamentEntryCostOptionsResponseData, token, medal_multiplier)

// The basic price (ticket, token), the ads entry and the paid options.
struct TournamentEntryCostResponseData : ItemResponseData {
  bool ad_allowed = false;
  uint32_t ad_count = 0;
  std::vector<TournamentEntryCostOptionsResponseData> options;
};
QUINTAR_JSON_RECORD_DERIVED(TournamentEntryCostResponseData, ItemResponseData, ad_allowed, ad_count, options)

struct RewardOptionsResponseData {
  double token = 0;
  uint32_t medal_multiplier = 0;  // the entry multiplier this variant belongs to
  uint32_t lb_medals = 0;
};
QUINTAR_JSON_RECORD(RewardOptionsResponseData, token, medal_multiplier, lb_medals)

// The reward of each place of one range. A range starts one place after the previous
// range's low_place (the first at index 0) and ends at low_place, zero-based.
struct RewardResponseData : ItemResponseData {
  uint32_t low_place = 0;
  uint32_t lb_medals_ad = 0;  // medals of the basic entry
  std::vector<RewardOptionsResponseData> options;
};
QUINTAR_JSON_RECORD_DERIVED(RewardResponseData, ItemResponseData, low_place, lb_medals_ad, options)

struct MultipassTournamentResponseData {
  std::string id;
  std::string name;
  std::string system_name;
  std::string game_id;
  bool enabled = false;
  TournamentEntryCostResponseData start_price;
  std::vector<RewardResponseData> rewards;  // in place order
  uint32_t room_size = 0;
  uint32_t max_participant_passes = 0;
};
QUINTAR_JSON_RECORD(MultipassTournamentResponseData, id, name, system_name, game_id, enabled, start_price, rewards,
                    room_size, max_participant_passes)

// The player's seat in one room of one tournament.
struct MultipassTournamentParticipationResponseData {
  struct RewardState {
    bool is_rewarded = false;  // the room's rewards are assigned
    bool is_claimed = false;   // the player's reward is collected
  };

  // One result line of the room.
  struct LeaderboardPlace {
    std::string id;  // player id
    std::string name;
    std::string avatar_image;
    uint32_t score = 0;
    bool ad_payment = false;
    uint32_t medal_multiplier = 0;
  };

  std::string id;
  std::string tournament_id;
  std::string room_id;
  int32_t pass_count = 0;
  RewardState reward;
  std::vector<LeaderboardPlace> room_results;  // in the server's order
  int64_t create_unix_time = 0;                // Unix seconds, UTC
  int64_t room_create_unix_time = 0;
  int64_t room_close_unix_time = 0;
};
QUINTAR_JSON_RECORD(MultipassTournamentParticipationResponseData::RewardState, is_rewarded, is_claimed)
QUINTAR_JSON_RECORD(MultipassTournamentParticipationResponseData::LeaderboardPlace, id, name, avatar_image, score,
                    ad_payment, medal_multiplier)
QUINTAR_JSON_RECORD(MultipassTournamentParticipationResponseData, id, tournament_id, room_id, pass_count, reward,
                    room_results, create_unix_time, room_create_unix_time, room_close_unix_time)

}  // namespace Vornek::Quintar::Tournaments::Networking
