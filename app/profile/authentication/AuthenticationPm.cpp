#include "app/profile/authentication/AuthenticationPm.h"

#include <exception>
#include <utility>

#include "engine/Preferences.h"
#include "framework/core/Debug.h"

namespace Vornek::Quintar::Authentication {

namespace Preferences = Engine::Preferences;
using Framework::Async::Task;

std::shared_ptr<AuthenticationPm> AuthenticationPm::Create(Ctx ctx) {
  std::shared_ptr<AuthenticationPm> pm(new AuthenticationPm(std::move(ctx)));
  pm->Start();
  return pm;
}

// The subscriptions are this Pm's own, so they may bind `this`.
void AuthenticationPm::Start() {
  if (_ctx.signInEvent)
    AddUnsafe(_ctx.signInEvent->Subscribe([this](const LoginData& login, const StateCallback& callback) {
      OnSignIn(Self(), login, callback);
    }));
  if (_ctx.removeProfileEvent)
    AddUnsafe(_ctx.removeProfileEvent->Subscribe(
        [this](const StateCallback& callback) { OnRemoveProfile(Self(), callback); }));
  if (_ctx.signOutTrigger) AddUnsafe(_ctx.signOutTrigger->Subscribe([this] { SignOut(); }));
  if (_ctx.authenticateUserTrigger) AddUnsafe(_ctx.authenticateUserTrigger->Subscribe([this] { AuthenticateUser(); }));
  AddUnsafe(_ctx.authData->Subscribe([this](const AuthenticationDataPtr& value) { OnAuthDataChanged(value); }));
}

void AuthenticationPm::AuthenticateUser() {
  if (!TryGetStoredAuthentication()) OnSignUp();
  // Set after the read: the pair just read from the store is not written back.
  initAuthDone = true;
}

bool AuthenticationPm::TryGetStoredAuthentication() {
  std::string userId = Preferences::GetString(USER_ID_KEY);
  std::string token = Preferences::GetString(AUTHENTICATION_TOKEN_KEY);
  if (userId.empty() || token.empty()) return false;
  _ctx.authData->SetValue(std::make_shared<const AuthenticationData>(std::move(userId), std::move(token)));
  return true;
}

void AuthenticationPm::OnAuthDataChanged(const AuthenticationDataPtr& value) {
  if (!initAuthDone) return;
  if (value) {
    Preferences::SetString(USER_ID_KEY, value->userId);
    Preferences::SetString(AUTHENTICATION_TOKEN_KEY, value->token);
  } else {
    Preferences::DeleteKey(USER_ID_KEY);
    Preferences::DeleteKey(AUTHENTICATION_TOKEN_KEY);
  }
  Preferences::Save();
}

void AuthenticationPm::OnSignUp() {
  // A second authentication while the first run's account is being made (a configuration
  // answer repeating the start-up pass) waits for that account instead of making another.
  if (IsDisposed() || signUpRunning) return;
  if (_ctx.setLoadingScreenType) _ctx.setLoadingScreenType->Notify(Framework::LoadingScreenType::Default);
  if (_ctx.showLoadingScreen) _ctx.showLoadingScreen->Notify();
  SignUpAsync(Self());
}

Task<void> AuthenticationPm::SignUpAsync(std::shared_ptr<AuthenticationPm> self) {
  self->signUpRunning = true;
  bool signedUp = false;
  try {
    auto request = self->KeepOperation(self->_ctx.apiClient->SignUpAsync());
    auto answer = co_await request;
    self->ParseSignUpResult(answer);
    signedUp = true;
  } catch (const InvalidCredentialsAnswerException& e) {
    ::Debug::LogError(e.what());
  } catch (...) {
    // The API base has logged the failure; the no-internet screen offers the retry.
  }
  self->signUpRunning = false;
  if (self->_ctx.hideLoadingScreen) self->_ctx.hideLoadingScreen->Notify();
  if (signedUp) co_return;
  std::weak_ptr<AuthenticationPm> weak = self;
  if (self->_ctx.showNoInternetConnectionScreenEvent)
    self->_ctx.showNoInternetConnectionScreenEvent->Notify([weak] {
      if (auto alive = weak.lock()) alive->OnSignUp();
    });
}

void AuthenticationPm::ParseSignUpResult(const std::shared_ptr<SignUpResponseData>& answer) {
  if (!answer || answer->id.empty() || answer->token.empty())
    throw InvalidCredentialsAnswerException("AuthenticationPm: the \"profile/create\" answer has no id or token");
  _ctx.authData->SetValue(std::make_shared<const AuthenticationData>(answer->id, answer->token));
}

void AuthenticationPm::ParseSignInResult(const std::shared_ptr<SignInResponseData>& answer) {
  _ctx.authData->SetValue(std::make_shared<const AuthenticationData>(answer->profId, answer->token));
}

void AuthenticationPm::Report(const StateCallback& callback, OperationState state) const {
  if (callback) callback(state);
}

Task<void> AuthenticationPm::OnSignIn(std::shared_ptr<AuthenticationPm> self, LoginData login,
                                      StateCallback callback) {
  const AuthenticationDataPtr previous = self->_ctx.authData->Value();
  const std::string oldUserId = previous ? previous->userId : std::string();
  self->Report(callback, OperationState::InProgress);

  std::shared_ptr<SignInResponseData> answer;
  bool failed = false;
  try {
    auto request =
        self->KeepOperation(self->_ctx.apiClient->SignInWithEmailAsync(std::move(login.email), std::move(login.password)));
    answer = co_await request;
    if (!answer || answer->profId.empty() || answer->token.empty())
      throw InvalidCredentialsAnswerException("AuthenticationPm: the sign-in answer has no prof_id or token");
  } catch (const InvalidCredentialsAnswerException& e) {
    ::Debug::LogError(e.what());
    failed = true;
  } catch (...) {
    failed = true;  // logged by the API base
  }
  if (failed) {
    self->Report(callback, OperationState::Failure);
    co_return;
  }

  // The screen learns of the success before the account switch.
  self->Report(callback, OperationState::Success);
  if (self->_ctx.showLoadingScreen) self->_ctx.showLoadingScreen->Notify();
  // The player has signed in: a previous account that could not be checked or removed stays,
  // and the switch goes on (stopping here would leave the loading screen up for good).
  try {
    auto removal = TryDeletePreviousUserAsync(self, answer->profId);
    co_await removal;
  } catch (const std::exception& e) {
    ::Debug::LogError(std::string("AuthenticationPm: the previous account was not removed: ") +
                      ::Debug::ExceptionText(e));
  } catch (...) {
    ::Debug::LogError("AuthenticationPm: the previous account was not removed");
  }

  self->ParseSignInResult(answer);
  if (self->_ctx.analytics) self->_ctx.analytics->AccountLogin(oldUserId, answer->profId);
  if (self->_ctx.switchToInitializingState) self->_ctx.switchToInitializingState();
}

Task<void> AuthenticationPm::TryDeletePreviousUserAsync(std::shared_ptr<AuthenticationPm> self, std::string newUserId) {
  const AuthenticationDataPtr previous = self->_ctx.authData->Value();
  if (!previous) co_return;
  // Signing in to the account in use must not remove it.
  if (previous->userId == newUserId) co_return;

  auto profileRequest = self->KeepOperation(self->_ctx.profileApiClient->GetProfileAsync());
  auto profile = co_await profileRequest;
  // Without the profile nothing says the account is unbound: it is not removed on a guess.
  if (!profile) throw InvalidCredentialsAnswerException("AuthenticationPm: the \"profile/info\" answer has no profile");
  if (profile->validated) co_return;

  auto removal = self->KeepOperation(self->_ctx.profileApiClient->RemoveAccount());
  co_await removal;
  if (self->_ctx.analytics) {
    self->_ctx.analytics->SetDeletedUserFlag(true);
    self->_ctx.analytics->DeleteUser(DELETE_USER_AUTO);
  }
}

void AuthenticationPm::SignOut() {
  ClearData();
  if (_ctx.showLoadingScreen) _ctx.showLoadingScreen->Notify();
  if (_ctx.switchToInitializingState) _ctx.switchToInitializingState();
}

void AuthenticationPm::ClearData() {
  Preferences::SetString(USER_ID_KEY, "");
  Preferences::SetString(AUTHENTICATION_TOKEN_KEY, "");
  _ctx.authData->SetValue(nullptr);
}

// Not kept: the removal is seen through even when this Pm is disposed meanwhile.
Task<void> AuthenticationPm::OnRemoveProfile(std::shared_ptr<AuthenticationPm> self, StateCallback callback) {
  self->Report(callback, OperationState::InProgress);
  bool removed = false;
  try {
    auto removal = self->_ctx.profileApiClient->RemoveAccount();
    co_await removal;
    removed = true;
  } catch (...) {
    // Logged by the API base.
  }
  if (!removed) {
    std::weak_ptr<AuthenticationPm> weak = self;
    if (self->_ctx.showNoInternetConnectionScreenEvent)
      self->_ctx.showNoInternetConnectionScreenEvent->Notify([weak, callback] {
        if (auto alive = weak.lock()) OnRemoveProfile(alive, callback);
      });
    self->Report(callback, OperationState::Failure);
    co_return;
  }

  if (self->_ctx.analytics) {
    self->_ctx.analytics->SetDeletedUserFlag(true);
    self->_ctx.analytics->DeleteUser(DELETE_USER_MANUAL);
  }
  self->ClearData();
  // The profile entity disposes the gaming state at once, before the screen shows.
  if (self->_ctx.accountDeletedTrigger) self->_ctx.accountDeletedTrigger->Notify();
  self->ShowDeletedAccountScreen();
  self->Report(callback, OperationState::Success);
}

void AuthenticationPm::ShowDeletedAccountScreen() {
  if (!_ctx.showDeletedAccountScreen) return;
  std::weak_ptr<AuthenticationPm> weak = Self();
  _ctx.showDeletedAccountScreen->Notify([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (self->_ctx.showLoadingScreen) self->_ctx.showLoadingScreen->Notify();
    if (self->_ctx.switchToInitializingState) self->_ctx.switchToInitializingState();
  });
}

}  // namespace Vornek::Quintar::Authentication
