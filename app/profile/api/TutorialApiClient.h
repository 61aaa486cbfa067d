// The first-run onboarding steps on the profile host: the tutorial game's score and
// ranking, the register and real-game steps, and which game the onboarding plays. Every
// body carries the signed-in player's "id" and "token".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/profile/api/TutorialApiData.h"
#include "framework/http/BaseAuthorizedApiClient.h"

namespace Vornek::Quintar {

class TutorialApiClient : public Framework::Networking::BaseAuthorizedApiClient {
 public:
  TutorialApiClient(std::string apiUri, std::shared_ptr<AuthenticationDataProperty> authData);

  Task<void> CompleteTutorialGameStepAsync(uint32_t score);  // "onboarding/commit-score"
  // Empty when the answer has no result.
  Task<std::vector<std::shared_ptr<TutorialRoundPlaceRewardData>>> GetTutorialGameResultsAsync();  // "onboarding/game-result"
  Task<void> CompleteRegisterStepAsync();                    // "onboarding/profile-setup"
  Task<void> CompleteRealGameStepAsync();                    // "onboarding/complete"
  Task<std::shared_ptr<OnboardingInfoResponseData>> GetOnboardingGameIdAsync();  // "onboarding/info"
};

}  // namespace Vornek::Quintar
