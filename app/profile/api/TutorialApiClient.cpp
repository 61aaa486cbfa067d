/*
 * Reports the player's progress through onboarding and reads back its results, one authorised POST
 * per step. The class does not record which steps are done, so their order is the caller's to
 * keep. Tasks are returned unawaited, and failures surface at the caller's await.
 */
#include "app/profile/api/TutorialApiClient.h"

namespace Vornek::Quintar {

using Framework::Networking::BaseAuthorizedRequestData;

TutorialApiClient::TutorialApiClient(std::string apiUri, std::shared_ptr<AuthenticationDataProperty> authData)
    : BaseAuthorizedApiClient(std::move(apiUri), std::move(authData)) {}

TutorialApiClient::Task<void> TutorialApiClient::CompleteTutorialGameStepAsync(uint32_t score) {
  TutorialRoundResultRequestData request;
  request.score = score;
  return PostWithAuthAsync("onboarding/commit-score", request);
}

TutorialApiClient::Task<std::vector<std::shared_ptr<TutorialRoundPlaceRewardData>>>
TutorialApiClient::GetTutorialGameResultsAsync() {
  // The list comes by value, so it needs no null check itself, but its entries are pointers.
  return PostWithAuthAndDeserializeToAsync<std::vector<std::shared_ptr<TutorialRoundPlaceRewardData>>>(
      "onboarding/game-result");
}

TutorialApiClient::Task<void> TutorialApiClient::CompleteRegisterStepAsync() {
  // The bare record adds no fields to the credentials: the path alone tells the server which step
  // is finished.
  BaseAuthorizedRequestData request;
  return PostWithAuthAsync("onboarding/profile-setup", request);
}

TutorialApiClient::Task<void> TutorialApiClient::CompleteRealGameStepAsync() {
  BaseAuthorizedRequestData request;
  return PostWithAuthAsync("onboarding/complete", request);
}

TutorialApiClient::Task<std::shared_ptr<OnboardingInfoResponseData>> TutorialApiClient::GetOnboardingGameIdAsync() {
  return PostWithAuthAndDeserializeToAsync<std::shared_ptr<OnboardingInfoResponseData>>("onboarding/info");
}

}  // namespace Vornek::Quintar
