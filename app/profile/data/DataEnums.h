// Life stages and kinds the shared records carry, numbered as the server sends them
// (spellings such as COMLETED and LedaerboardType are the system's own).
#pragma once

#include <cstdint>

#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Data {

enum class TournamentState : uint8_t { UNKNOWN = 0, EDITED = 1, PLANNED = 2, IN_PROGRESS = 3, COMLETED = 4 };
QUINTAR_JSON_ENUM(TournamentState, UNKNOWN, EDITED, PLANNED, IN_PROGRESS, COMLETED)

enum class LeaderboardState : uint8_t { UNKNOWN = 0, EDITED = 1, PLANNED = 2, IN_PROGRESS = 3, COMLETED = 4 };
QUINTAR_JSON_ENUM(LeaderboardState, UNKNOWN, EDITED, PLANNED, IN_PROGRESS, COMLETED)

// What a leaderboard ranks: best game scores, or medals won in tournaments.
enum class LedaerboardType : uint8_t { UNKNOWN = 0, GAME_SCORE = 1, MEDALS = 2 };
QUINTAR_JSON_ENUM(LedaerboardType, UNKNOWN, GAME_SCORE, MEDALS)

enum class LeaderboardParticipationState : uint8_t { PREPARE = 0, IN_PROGRESS = 1, COMPLETED = 2, CLOSED = 3 };
QUINTAR_JSON_ENUM(LeaderboardParticipationState, PREPARE, IN_PROGRESS, COMPLETED, CLOSED)

// WIN, LOSE and CLAIMED come after the room's result.
enum class RoomState : uint8_t {
  NOT_READY = 0,
  READY_TO_GAME = 1,
  GAMING = 2,
  WAITING_PLAYERS = 3,
  WIN = 4,
  LOSE = 5,
  CLAIMED = 6,
};
QUINTAR_JSON_ENUM(RoomState, NOT_READY, READY_TO_GAME, GAMING, WAITING_PLAYERS, WIN, LOSE, CLAIMED)

// The player's onboarding step: the tutorial game, registration, the first real game, done.
enum class TutorialStep : int32_t { TUTORIAL_GAME = 0, REGISTER = 1, REAL_GAME = 2, COMPLETED = 3 };
QUINTAR_JSON_ENUM(TutorialStep, TUTORIAL_GAME, REGISTER, REAL_GAME, COMPLETED)

enum class AdPlacementType : int32_t { empty = 0, banner = 1, interstitial = 2, rewarded = 3 };
QUINTAR_JSON_ENUM(AdPlacementType, empty, banner, interstitial, rewarded)

}  // namespace Vornek::Quintar::Data
