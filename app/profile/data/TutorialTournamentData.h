// The ranking of the onboarding tournament.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Data {

// One ranking row as plain values, with the winnings flattened to tokens and medals instead of a
// RewardData.
struct TutorialRoomPlacementData {
  std::string id;  // user identifier
  std::string name;
  std::string avatarImage;
  uint32_t place = 0;
  uint32_t score = 0;
  double reward = 0;  // tokens won
  uint32_t medals = 0;
};
QUINTAR_JSON_RECORD(TutorialRoomPlacementData, id, name, avatarImage, place, score, reward, medals)

struct TutorialTournamentParticipationData {
  // Rows are held by pointer, so copies of the participation share them and see each other's
  // changes.
  std::vector<std::shared_ptr<TutorialRoomPlacementData>> places;
};
QUINTAR_JSON_RECORD(TutorialTournamentParticipationData, places)

}  // namespace Vornek::Quintar::Data
