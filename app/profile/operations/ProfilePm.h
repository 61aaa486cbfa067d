// The first link of the signed-in player's start-up: loads "profile/info" into ProfileData,
// reports the app version, opens a session and renews it every minute, then serves the profile
// operations the screens raise (e-mail binding and its code, password reset and change, name
// and avatar). Each operation answers its caller through the OperationState callback it
// carries; a failed start (network, a malformed answer, an avatar it cannot give) is logged
// and offered again, whole, behind the no-internet screen. Built by the gaming state; its
// construction starts the load.
//
//   auto profile = ProfilePm::Create({.authData = authData, ..., .appMetadata = metadata});
//   repositoryInitialized->SubscribeOneShot([] { /* the next links */ });
//   changeNameEvent->Notify("Neo", [](OperationState s) { ... });
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/api/ProfileApiClient.h"
#include "app/profile/api/ProfileRequestData.h"
#include "app/profile/data/InputData.h"
#include "app/profile/data/OperationState.h"
#include "app/profile/data/ProfileData.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/WaitScope.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "framework/http/AuthenticationData.h"
#include "framework/startup/AppMetadata.h"
#include "framework/text/DateTime.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar {

// A success answer the profile cannot be built from.
class InvalidProfileAnswerException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ProfilePm : public Framework::BaseDisposable {
 public:
  using StateCallback = std::function<void(OperationState)>;
  using RetryEvent = Framework::Rx::ReactiveEvent<std::function<void()>>;
  template <class T>
  using OperationEvent = Framework::Rx::IReadOnlyReactiveEvent<T, StateCallback>;
  using AuthenticationDataPtr = Framework::Networking::AuthenticationDataPtr;

  struct Ctx {
    std::shared_ptr<::Rx::ReactiveProperty<AuthenticationDataPtr>> authData;
    std::shared_ptr<RetryEvent> showNoInternetConnectionScreenEvent;
    // Avatar keys; the first one goes to a profile that has none.
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<std::string>> avatarsList;
    Data::ProfileData profileData;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> repositoryInitialized;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> repositoryInitializedState;
    std::shared_ptr<OperationEvent<std::string>> signUpEvent;  // e-mail
    std::shared_ptr<OperationEvent<SendEmailCodeData>> sendEmailCodeEvent;
    std::shared_ptr<OperationEvent<std::string>> forgotPasswordEvent;  // e-mail
    std::shared_ptr<OperationEvent<ResetPasswordData>> resetPasswordEvent;
    std::shared_ptr<OperationEvent<Data::ChangePasswordData>> changePasswordEvent;
    std::shared_ptr<OperationEvent<std::string>> changeNameEvent;
    std::shared_ptr<OperationEvent<std::string>> changeAvatarEvent;  // avatar key
    std::shared_ptr<Framework::Rx::ReactiveTrigger> completeTutorialStep;
    // Authorised by `authData`, on the profile host.
    std::shared_ptr<ProfileApiClient> profileApiClient;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
    std::shared_ptr<::Rx::ReactiveProperty<Framework::DateTime>> lastStepFinishDateTime;
    Framework::DateTime startLoadingDateTime{};
    Data::AppMetadata appMetadata;
  };

  static constexpr double TIMER_DELAY_IN_MINUTES = 1.0;

  // Throws ArgumentNullException for a missing authData, profile client, trigger or state.
  static std::shared_ptr<ProfilePm> Create(Ctx ctx);

  // "created" -> TUTORIAL_GAME, "committed" -> REGISTER, "configured" -> REAL_GAME, anything
  // else -> COMPLETED (exact comparison).
  static Data::TutorialStep GetTutorialStateByOnboardingStatus(const std::string& status);
  // None for an absent pass or one without a tournament id.
  static Data::TournamentPassDataPtr ParseTournamentPassResponse(const std::shared_ptr<TournamentPass>& pass);

 protected:
  void OnDispose() override;

 private:
  explicit ProfilePm(Ctx ctx) : _ctx(std::move(ctx)) {}
  std::shared_ptr<ProfilePm> Self() { return std::static_pointer_cast<ProfilePm>(shared_from_this()); }
  void Initialize();
  void OfferRetry();
  void SubscribeOperations();
  void CreateUpdateSessionTimer();
  void OnTimerComplete();
  void OnChangeNameSuccess(const std::string& name, const StateCallback& callback);

  static Framework::Async::Task<void> InitializeAsync(std::shared_ptr<ProfilePm> self);
  static Framework::Async::Task<void> LoadProfileDataAsync(std::shared_ptr<ProfilePm> self);
  static Framework::Async::Task<void> SendCurrentVersionAsync(std::shared_ptr<ProfilePm> self);
  static Framework::Async::Task<void> SendUpdateSessionAsync(std::shared_ptr<ProfilePm> self);
  static Framework::Async::Task<bool> TryChangeAvatarAsync(std::shared_ptr<ProfilePm> self, std::string avatarKey);
  // Whether the request succeeds, awaited as this part's kept operation (a failure was
  // logged by the API base).
  static Framework::Async::Task<bool> SucceedsAsync(std::shared_ptr<ProfilePm> self,
                                                    Framework::Async::Task<void> request);

  static Framework::Async::Task<void> OnSignUp(std::shared_ptr<ProfilePm> self, std::string email,
                                               StateCallback callback);
  static Framework::Async::Task<void> OnSendEmailCode(std::shared_ptr<ProfilePm> self, SendEmailCodeData data,
                                                      StateCallback callback);
  static Framework::Async::Task<void> OnSendResetPasswordEmail(std::shared_ptr<ProfilePm> self, std::string email,
                                                               StateCallback callback);
  static Framework::Async::Task<void> OnResetPassword(std::shared_ptr<ProfilePm> self, ResetPasswordData data,
                                                      StateCallback callback);
  static Framework::Async::Task<void> OnChangePassword(Framework::Async::OutliveOwner, std::shared_ptr<ProfilePm> self, Data::ChangePasswordData data,
                                                       StateCallback callback);
  static Framework::Async::Task<void> OnChangeName(std::shared_ptr<ProfilePm> self, std::string name,
                                                   StateCallback callback);
  static Framework::Async::Task<void> OnChangeAvatar(std::shared_ptr<ProfilePm> self, std::string avatarKey,
                                                     StateCallback callback);

  Ctx _ctx;
  ::Rx::DisposablePtr sessionUpdateTimer;
};

}  // namespace Vornek::Quintar
