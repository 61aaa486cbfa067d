// Owns the player's credentials: the shared `authData` property and its copy in the engine's
// preference store ("USER_ID_KEY" / "AUTHENTICATION_TOKEN_KEY", verbatim). The first
// authentication reuses the stored pair or creates an anonymous account ("profile/create",
// retried behind the no-internet screen); from then on every change of `authData` is stored
// and flushed. Also signs in by e-mail (removing the previous account when it was never bound
// to an e-mail), signs out and removes the account. Built once by the profile entity.
//
//   auto auth = AuthenticationPm::Create({.authData = authData, ..., .analytics = analytics});
//   authenticateUserTrigger->Notify();                    // stored pair, or a new account
//   signInEvent->Notify({email, password}, [](OperationState s) { ... });
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/api/ProfileApiClient.h"
#include "app/profile/authentication/AuthenticationApiClient.h"
#include "app/profile/authentication/LoginData.h"
#include "app/profile/data/OperationState.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "framework/http/AuthenticationData.h"
#include "framework/startup/LoadingScreenType.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Authentication {

using Framework::Networking::AuthenticationData;
using Framework::Networking::AuthenticationDataPtr;

// A success answer that carries no usable credentials: it cannot sign anyone in.
class InvalidCredentialsAnswerException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AuthenticationPm : public Framework::BaseDisposable {
 public:
  using StateCallback = std::function<void(OperationState)>;
  using RetryEvent = Framework::Rx::ReactiveEvent<std::function<void()>>;

  struct Ctx {
    std::shared_ptr<::Rx::ReactiveProperty<AuthenticationDataPtr>> authData;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> authenticateUserTrigger;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<LoginData, StateCallback>> signInEvent;
    // The callback may be null.
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<StateCallback>> removeProfileEvent;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> signOutTrigger;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> accountDeletedTrigger;
    std::shared_ptr<RetryEvent> showDeletedAccountScreen;
    std::function<void()> switchToInitializingState;
    std::shared_ptr<RetryEvent> showNoInternetConnectionScreenEvent;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> showLoadingScreen;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> hideLoadingScreen;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Framework::LoadingScreenType>> setLoadingScreenType;
    // Authorised by `authData`, on the profile host.
    std::shared_ptr<ProfileApiClient> profileApiClient;
    std::shared_ptr<AuthenticationApiClient> apiClient;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static constexpr const char* USER_ID_KEY = "USER_ID_KEY";
  static constexpr const char* AUTHENTICATION_TOKEN_KEY = "AUTHENTICATION_TOKEN_KEY";
  // The "type" of "delete_user": replaced during a sign-in, or removed by the player.
  static constexpr const char* DELETE_USER_AUTO = "auto";
  static constexpr const char* DELETE_USER_MANUAL = "manual";

  static std::shared_ptr<AuthenticationPm> Create(Ctx ctx);

  bool InitAuthDone() const { return initAuthDone; }

 private:
  explicit AuthenticationPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  std::shared_ptr<AuthenticationPm> Self() { return std::static_pointer_cast<AuthenticationPm>(shared_from_this()); }

  void AuthenticateUser();
  bool TryGetStoredAuthentication();
  void OnAuthDataChanged(const AuthenticationDataPtr& value);
  void OnSignUp();
  void SignOut();
  void ClearData();
  void ParseSignUpResult(const std::shared_ptr<SignUpResponseData>& answer);
  void ParseSignInResult(const std::shared_ptr<SignInResponseData>& answer);
  void ShowDeletedAccountScreen();
  void Report(const StateCallback& callback, OperationState state) const;

  static Framework::Async::Task<void> SignUpAsync(std::shared_ptr<AuthenticationPm> self);
  static Framework::Async::Task<void> OnSignIn(std::shared_ptr<AuthenticationPm> self, LoginData login,
                                               StateCallback callback);
  static Framework::Async::Task<void> TryDeletePreviousUserAsync(std::shared_ptr<AuthenticationPm> self,
                                                                 std::string newUserId);
  static Framework::Async::Task<void> OnRemoveProfile(std::shared_ptr<AuthenticationPm> self, StateCallback callback);

  Ctx _ctx;
  bool initAuthDone = false;
  bool signUpRunning = false;
};

}  // namespace Vornek::Quintar::Authentication
