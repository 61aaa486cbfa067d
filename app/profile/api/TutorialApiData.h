// Wire records of the onboarding steps: the tutorial round's score, its ranking and the
// onboarding game's id.
#pragma once

#include <cstdint>
#include <string>

#include "framework/http/BaseAuthorizedRequestData.h"
#include "framework/json/JsonFields.h"

namespace Vornek::Quintar {

struct TutorialRoundResultRequestData : Framework::Networking::BaseAuthorizedRequestData {
  uint32_t score = 0;
};
QUINTAR_JSON_RECORD_DERIVED(TutorialRoundResultRequestData, Framework::Networking::BaseAuthorizedRequestData, score)

struct TutorialRoundPlaceRewardData {
  std::string id;
  std::string name;
  uint32_t place = 0;
  uint32_t score = 0;
  double reward = 0;  // tokens
  uint32_t medals = 0;
};
QUINTAR_JSON_RECORD(TutorialRoundPlaceRewardData, id, name, place, score, reward, medals)

struct OnboardingInfoResponseData {
  std::string gameId;
};
QUINTAR_JSON_RECORD(OnboardingInfoResponseData, gameId)

}  // namespace Vornek::Quintar
