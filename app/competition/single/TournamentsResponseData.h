// What the single-tournament paths answer: tournaments made of rounds (each with its entry
// price, reward tiers and room size), the player's participations with one room id per round
// played, and a room's players. Member names are the wire keys; the state enumerations come
// as lower-case names or as numbers. The game list, the price and reward tiers are the
// multipass records (MultipassTournamentsResponseData.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/competition/multipass/MultipassTournamentsResponseData.h"
#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Tournaments::Networking {

struct RoundResponseData {
  TournamentEntryCostResponseData start_price;
  std::vector<RewardResponseData> rewards;  // one tier each, up to its low_place
  float lb_score_rate = 0;
  bool can_restart = false;
  uint32_t winners = 0;
  uint32_t max_players = 0;  // the room size
};
QUINTAR_JSON_RECORD(RoundResponseData, start_price, rewards, lb_score_rate, can_restart, winners, max_players)

struct TournamentResponseData {
  enum class State : uint8_t { wait = 0, construct = 1, active = 2, wait_players = 3, finish = 4 };

  std::string id;
  std::string system_name;
  std::string name;
  std::string description;
  std::string image;
  std::vector<RoundResponseData> rounds;  // in round order
  std::string game;                       // the game of every round
  State state = State::wait;
  int64_t start_unix_time = 0;
  int64_t end_unix_time = 0;
};
QUINTAR_JSON_ENUM(TournamentResponseData::State, wait, construct, active, wait_players, finish)
QUINTAR_JSON_RECORD(TournamentResponseData, id, system_name, name, description, image, rounds, game, state,
                    start_unix_time, end_unix_time)

struct TournamentParticipationResponseData {
  enum class State : uint8_t {
    open = 0,
    game = 1,
    commit = 2,
    end_win = 3,
    end_lose = 4,
    end_lose_restart = 5,
    end_claim = 6,
  };

  std::string _id;
  std::string tour_id;
  int64_t start_unix_time = 0;
  std::vector<std::string> rooms;  // one per round played so far, in round order
  State state = State::open;
  TournamentEntryCostResponseData rwd;
  bool ad_payment = false;
};
QUINTAR_JSON_ENUM(TournamentParticipationResponseData::State, open, game, commit, end_win, end_lose, end_lose_restart,
                  end_claim)
QUINTAR_JSON_RECORD(TournamentParticipationResponseData, _id, tour_id, start_unix_time, rooms, state, rwd, ad_payment)

// One player of a room.
struct LeaderboardPlaceResponseData {
  std::string id;
  std::string name;
  std::string avatar_image;
  uint32_t score = 0;
};
QUINTAR_JSON_RECORD(LeaderboardPlaceResponseData, id, name, avatar_image, score)

struct RoomResponseData {
  enum class RoomState : uint8_t { open = 0, close = 1, end = 2 };

  std::string id;
  int64_t create_unix_time = 0;
  int64_t end_unix_time = 0;
  RoomState state = RoomState::open;
  std::vector<LeaderboardPlaceResponseData> profs;  // in no given order
};
QUINTAR_JSON_ENUM(RoomResponseData::RoomState, open, close, end)
QUINTAR_JSON_RECORD(RoomResponseData, id, create_unix_time, end_unix_time, state, profs)

}  // namespace Vornek::Quintar::Tournaments::Networking
