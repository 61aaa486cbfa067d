// One row of a ranking: who, where, with what score (a value record).
#pragma once

#include <cstdint>
#include <string>

#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Data {

struct LeaderboardUserData {
  std::string id;
  std::string name;
  std::string avatarImage;  // avatar key
  uint32_t place = 0;       // place index, zero-based
  uint32_t score = 0;       // medals on a medals leaderboard
  bool isOwn = false;
  bool isAdPayed = false;   // the entry of this row was paid by ads
  uint32_t medalsMultiplayer = 0;
  bool operator==(const LeaderboardUserData&) const = default;
};
QUINTAR_JSON_RECORD(LeaderboardUserData, id, name, avatarImage, place, score, isOwn, isAdPayed, medalsMultiplayer)

}  // namespace Vornek::Quintar::Data
