/*
 * Carries the profile from creation to disposal: Create checks the context and starts a chain that
 * loads the profile, sends the version and opens a session, each step awaited before the next.
 * Only after all three succeed are the operation events subscribed and the repository announced as
 * ready; a failure leads to the retry offer instead. From then on the session timer and the
 * operation events drive the code, and the handlers write accepted results into the shared
 * reactive properties before they report success. The asynchronous functions are static and hold a
 * shared pointer to the object, which keeps it alive while they are suspended.
 */
#include "app/profile/operations/ProfilePm.h"

#include <exception>
#include <utility>

#include "app/monetisation/analytics/StartupTiming.h"
#include "engine/Timers.h"
#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/text/Parser.h"
#include "rx/Timers.h"

namespace Vornek::Quintar {

using Framework::Async::Task;
using Framework::Networking::AuthenticationData;

namespace {

// Minutes to seconds: 1.0 * 60 makes the timer wait 60 seconds.
constexpr double kSessionUpdateSeconds = ProfilePm::TIMER_DELAY_IN_MINUTES * 60;

// Calling an empty std::function throws, so an operation raised without a callback still runs and
// simply goes unanswered.
void Report(const ProfilePm::StateCallback& callback, OperationState state) {
  if (callback) callback(state);
}

bool IsMailAddress(const std::string& text) { return Framework::Text::Parser::IsValidEmail(text); }

}  // namespace

// Construction and start are separate because Self() relies on shared_from_this, which works only
// once a shared_ptr owns the object; the constructor could not start the load itself. The checks
// come before the move, after which ctx must not be read.
std::shared_ptr<ProfilePm> ProfilePm::Create(Ctx ctx) {
  if (!ctx.authData) throw Framework::ArgumentNullException("authData");
  if (!ctx.profileApiClient) throw Framework::ArgumentNullException("profileApiClient");
  if (!ctx.repositoryInitialized) throw Framework::ArgumentNullException("repositoryInitialized");
  if (!ctx.repositoryInitializedState) throw Framework::ArgumentNullException("repositoryInitializedState");
  // Only the name property is tested here, but the load writes through the other profile
  // properties too, so the caller has to fill them all.
  if (!ctx.profileData.name) throw Framework::ArgumentNullException("profileData");
  std::shared_ptr<ProfilePm> pm(new ProfilePm(std::move(ctx)));
  pm->Initialize();
  return pm;
}

void ProfilePm::OnDispose() {
  // The field is emptied before the timer is disposed, so it never refers to a disposed timer and
  // a null one is skipped.
  if (auto timer = std::exchange(sessionUpdateTimer, nullptr)) timer->Dispose();
}

// An unknown or empty status falls through to COMPLETED instead of failing the load.
Data::TutorialStep ProfilePm::GetTutorialStateByOnboardingStatus(const std::string& status) {
  if (status == "created") return Data::TutorialStep::TUTORIAL_GAME;
  if (status == "committed") return Data::TutorialStep::REGISTER;
  if (status == "configured") return Data::TutorialStep::REAL_GAME;
  return Data::TutorialStep::COMPLETED;
}

// The load stores a null result as well, so an answer without a pass clears one set earlier.
Data::TournamentPassDataPtr ProfilePm::ParseTournamentPassResponse(const std::shared_ptr<TournamentPass>& pass) {
  if (!pass || pass->tournamentId.empty()) return nullptr;
  auto data = std::make_shared<Data::TournamentPassData>();
  data->tournamentId = pass->tournamentId;
  data->adPayed = pass->adPayment;
  return data;
}

// ---- start ---------------------------------------------------------------------------------

void ProfilePm::Initialize() {
  // The retry callback enters here too, possibly after disposal, when nothing may be started any
  // more.
  if (IsDisposed()) return;
  InitializeAsync(Self());
}

// The flag records the outcome so that the disposal check below covers success and failure alike.
// It is set last in the try block: an exception from any step, the timer's creation included,
// leaves it false.
Task<void> ProfilePm::InitializeAsync(std::shared_ptr<ProfilePm> self) {
  bool started = false;
  try {
    auto load = LoadProfileDataAsync(self);
    co_await load;
    auto version = SendCurrentVersionAsync(self);
    co_await version;
    auto session = SendUpdateSessionAsync(self);
    co_await session;
    self->CreateUpdateSessionTimer();
    started = true;
  } catch (...) {
    ::Debug::LogException(std::current_exception());
  }
  // The object may have been disposed during the awaits; it must then neither raise the retry
  // screen nor announce itself as ready.
  if (self->IsDisposed()) co_return;
  if (!started) {
    self->OfferRetry();
    co_return;
  }
  // Subscribing comes before the notification, so an operation raised by one of its listeners
  // already finds its handler.
  self->SubscribeOperations();
  // The gaming state's next links are built inside this notification.
  self->_ctx.repositoryInitialized->Notify();
  self->_ctx.repositoryInitializedState->SetValue(true);
  if (self->_ctx.analytics && self->_ctx.lastStepFinishDateTime)
    Analytics::StartupTiming::Step(*self->_ctx.analytics, "startup_profile_init", Analytics::AnalyticEventType::SYSTEM,
                                   *self->_ctx.lastStepFinishDateTime, self->_ctx.startLoadingDateTime);
}

// The retry starts the whole start again, load first.
void ProfilePm::OfferRetry() {
  // Without this event there is no retry, and the start stays unfinished after the logged failure.
  if (!_ctx.showNoInternetConnectionScreenEvent) return;
  // The screen may hold the callback for long; a weak pointer keeps it from prolonging this
  // object's life, and a late retry then does nothing.
  std::weak_ptr<ProfilePm> weak = Self();
  _ctx.showNoInternetConnectionScreenEvent->Notify([weak] {
    if (auto self = weak.lock()) self->Initialize();
  });
}

// Both answer checks precede the first write, so a malformed answer leaves the profile untouched.
// A failure in the avatar step comes later and leaves the values above it set; the retry loads and
// writes them again.
Task<void> ProfilePm::LoadProfileDataAsync(std::shared_ptr<ProfilePm> self) {
  auto request = self->KeepOperation(self->_ctx.profileApiClient->GetProfileAsync());
  std::shared_ptr<ProfileGetResponseData> answer = co_await request;
  if (!answer) throw InvalidProfileAnswerException("ProfilePm: the \"profile/info\" answer has no profile");
  if (!answer->items) throw InvalidProfileAnswerException("ProfilePm: the \"profile/info\" answer has no \"items\"");

  // The reference stays valid across the awaits below because self, held by this coroutine, owns
  // the context.
  const Data::ProfileData& profile = self->_ctx.profileData;
  profile.name->SetValue(answer->name);
  profile.emailValidated->SetValue(answer->validated);
  profile.tickets->SetValue(answer->items->ticket);
  profile.tokens->SetValue(answer->items->token);
  profile.payer->SetValue(answer->isPayer);
  profile.cheater->SetValue(answer->isCheater);
  profile.paymentsSum->SetValue(answer->paymentSum);
  profile.withdrawSum->SetValue(answer->withdrawSum);
  profile.adsViewed->SetValue(answer->adsViewed);
  profile.lifetimeAdsRevenue->SetValue(answer->lifetimeAdsRevenue);

  std::string avatar = answer->avatarImage;
  if (avatar.empty()) {
    const auto& avatars = self->_ctx.avatarsList;
    if (!avatars || avatars->Count() == 0)
      throw InvalidProfileAnswerException("ProfilePm: the profile has no avatar and the avatar list is empty");
    // With an empty avatarImage and a list of "a1", "a2", the key "a1" is sent to the server and
    // shown only once accepted. A refusal throws, which fails the whole start and brings up the
    // retry.
    avatar = (*avatars)[0];
    auto change = TryChangeAvatarAsync(self, avatar);
    const bool changed = co_await change;
    if (!changed) throw std::runtime_error("Change avatar on load failure.");
  }
  profile.avatarImage->SetValue(avatar);

  profile.gamesCount->SetValue(answer->gamesCount);
  profile.tutorialStep->SetValue(GetTutorialStateByOnboardingStatus(answer->onboardingStatus));
  profile.tournamentPass->SetValue(ParseTournamentPassResponse(answer->tournamentPass));
  // Entries the answer lacks stay.
  for (const auto& [key, value] : answer->customProperties) profile.customProperties->Set(key, value);
}

Task<void> ProfilePm::SendCurrentVersionAsync(std::shared_ptr<ProfilePm> self) {
  auto request = self->KeepOperation(self->_ctx.profileApiClient->SetVersion(self->_ctx.appMetadata));
  co_await request;
}

// Serves both the start and the timer. An exception here sends the start to the retry offer,
// whereas a failed renewal leaves the old session number in place until a later one succeeds.
Task<void> ProfilePm::SendUpdateSessionAsync(std::shared_ptr<ProfilePm> self) {
  auto request = self->KeepOperation(self->_ctx.profileApiClient->UpdateSession());
  std::shared_ptr<UpdateSessionResponseData> answer = co_await request;
  if (!answer) throw InvalidProfileAnswerException("ProfilePm: the \"profile/update-session\" answer has no session");
  self->_ctx.profileData.sessionNum->SetValue(answer->sessionId);
}

// Real time: a paused game does not hold the session back.
void ProfilePm::CreateUpdateSessionTimer() {
  // Dropping the previous timer first keeps at most one pending, also when the start is repeated.
  if (auto timer = std::exchange(sessionUpdateTimer, nullptr)) timer->Dispose();
  if (IsDisposed()) return;
  // A strong pointer would form a cycle: this object owns the timer, whose callback would own the
  // object.
  std::weak_ptr<ProfilePm> weak = Self();
  sessionUpdateTimer =
      ::Rx::Observable::Timer(Engine::TimeKind::Real, kSessionUpdateSeconds)->Subscribe([weak](const ::Rx::Unit&) {
        if (auto self = weak.lock()) self->OnTimerComplete();
      });
}

// Re-armed first: a failed update (reported when its task ends unobserved) stops nothing.
void ProfilePm::OnTimerComplete() {
  if (IsDisposed()) return;
  // The timer fires once per subscription, so each tick has to arm the next. The update is not
  // awaited, so the next 60 seconds count from this tick and not from the server's answer.
  CreateUpdateSessionTimer();
  SendUpdateSessionAsync(Self());
}

// ---- operations ----------------------------------------------------------------------------

// The subscriptions are this Pm's own, so they may bind `this`.
void ProfilePm::SubscribeOperations() {
  // Each event is optional, and a missing one just leaves its operation unserved. This runs once,
  // since the retry is offered only when the start failed before reaching it. The handlers take
  // their arguments by value: the references given to these lambdas need not outlive the handler's
  // first suspension.
  if (_ctx.signUpEvent)
    AddUnsafe(_ctx.signUpEvent->Subscribe(
        [this](const std::string& email, const StateCallback& callback) { OnSignUp(Self(), email, callback); }));
  if (_ctx.sendEmailCodeEvent)
    AddUnsafe(_ctx.sendEmailCodeEvent->Subscribe([this](const SendEmailCodeData& data, const StateCallback& callback) {
      OnSendEmailCode(Self(), data, callback);
    }));
  if (_ctx.forgotPasswordEvent)
    AddUnsafe(_ctx.forgotPasswordEvent->Subscribe([this](const std::string& email, const StateCallback& callback) {
      OnSendResetPasswordEmail(Self(), email, callback);
    }));
  if (_ctx.resetPasswordEvent)
    AddUnsafe(_ctx.resetPasswordEvent->Subscribe([this](const ResetPasswordData& data, const StateCallback& callback) {
      OnResetPassword(Self(), data, callback);
    }));
  if (_ctx.changePasswordEvent)
    AddUnsafe(_ctx.changePasswordEvent->Subscribe(
        [this](const Data::ChangePasswordData& data, const StateCallback& callback) {
          // The tag selects the one handler that goes on after this object is disposed.
          OnChangePassword(Framework::Async::OutliveOwner{}, Self(), data, callback);
        }));
  if (_ctx.changeNameEvent)
    AddUnsafe(_ctx.changeNameEvent->Subscribe(
        [this](const std::string& name, const StateCallback& callback) { OnChangeName(Self(), name, callback); }));
  if (_ctx.changeAvatarEvent)
    AddUnsafe(_ctx.changeAvatarEvent->Subscribe(
        [this](const std::string& key, const StateCallback& callback) { OnChangeAvatar(Self(), key, callback); }));
}

// Turns an exception from the awaited request into false, so the handlers need no try block of
// their own when only the outcome matters.
Task<bool> ProfilePm::SucceedsAsync(std::shared_ptr<ProfilePm> self, Task<void> request) {
  bool succeeded = false;
  try {
    auto kept = self->KeepOperation(std::move(request));
    co_await kept;
    succeeded = true;
  } catch (...) {
  }
  co_return succeeded;
}

Task<void> ProfilePm::OnSignUp(std::shared_ptr<ProfilePm> self, std::string email, StateCallback callback) {
  // A malformed address is answered with Failure at once, and no request is sent.
  if (!IsMailAddress(email)) {
    Report(callback, OperationState::Failure);
    co_return;
  }
  auto request = SucceedsAsync(self, self->_ctx.profileApiClient->SignUpAsync(email));
  const bool succeeded = co_await request;
  Report(callback, succeeded ? OperationState::Success : OperationState::Failure);
}

// Has its own try block because it needs the answer's content, which SucceedsAsync would drop.
Task<void> ProfilePm::OnSendEmailCode(std::shared_ptr<ProfilePm> self, SendEmailCodeData data, StateCallback callback) {
  std::shared_ptr<SetEmailCodeResponseData> answer;
  try {
    auto request = self->KeepOperation(self->_ctx.profileApiClient->SendEmailCodeAsync(std::move(data)));
    answer = co_await request;
  } catch (...) {
  }
  // An exception leaves answer null, so a failed request and an answer lacking id or token end the
  // same way, with nothing applied.
  if (!answer || answer->id.empty() || answer->token.empty()) {
    Report(callback, OperationState::Failure);
    co_return;
  }
  // Set before the new credentials, so code reacting to the account change already sees the
  // address as validated.
  self->_ctx.profileData.emailValidated->SetValue(true);
  self->_ctx.authData->SetValue(std::make_shared<const AuthenticationData>(answer->id, answer->token));
  Report(callback, OperationState::Success);
}

Task<void> ProfilePm::OnSendResetPasswordEmail(std::shared_ptr<ProfilePm> self, std::string email,
                                               StateCallback callback) {
  if (email.empty() || !IsMailAddress(email)) {
    Report(callback, OperationState::Failure);
    co_return;
  }
  auto request = SucceedsAsync(self, self->_ctx.profileApiClient->SendResetPasswordEmailAsync(email));
  const bool succeeded = co_await request;
  Report(callback, succeeded ? OperationState::Success : OperationState::Failure);
}

Task<void> ProfilePm::OnResetPassword(std::shared_ptr<ProfilePm> self, ResetPasswordData data, StateCallback callback) {
  // Only an empty password is turned down here; judging any other is left to the server.
  if (data.password.empty()) {
    Report(callback, OperationState::Failure);
    co_return;
  }
  auto request = SucceedsAsync(self, self->_ctx.profileApiClient->ResetPasswordAsync(std::move(data)));
  const bool succeeded = co_await request;
  Report(callback, succeeded ? OperationState::Success : OperationState::Failure);
}

// Not kept: the new token must reach the store even when this part is gone meanwhile. It is
// applied only while the account that asked is still the signed-in one: after a sign-out or an
// account switch it would sign the old account in under the new player.
Task<void> ProfilePm::OnChangePassword(Framework::Async::OutliveOwner, std::shared_ptr<ProfilePm> self, Data::ChangePasswordData data,
                                       StateCallback callback) {
  // Taken before the await, because the store may hold another account by the time the answer
  // arrives. If nobody is signed in, the operation ends in Failure.
  const AuthenticationDataPtr asking = self->_ctx.authData->Value();
  Report(callback, OperationState::InProgress);
  std::shared_ptr<ChangePasswordResponseData> answer;
  try {
    auto request = self->_ctx.profileApiClient->ChangePasswordAsync(std::move(data));
    answer = co_await request;
  } catch (...) {
  }
  if (!asking || !answer || answer->token.empty()) {
    Report(callback, OperationState::Failure);
    co_return;
  }
  const AuthenticationDataPtr current = self->_ctx.authData->Value();
  // If user "7" asked and "9" is signed in by now, the ids differ and the token is dropped.
  // Success is still reported below, because the server did change the password.
  if (current && current->userId == asking->userId)
    self->_ctx.authData->SetValue(std::make_shared<const AuthenticationData>(asking->userId, answer->token));
  else
    DEBUG_LOG_WARNING("ProfilePm: the password changed after its account was signed out; its token is not kept");
  Report(callback, OperationState::Success);
}

Task<void> ProfilePm::OnChangeName(std::shared_ptr<ProfilePm> self, std::string name, StateCallback callback) {
  Report(callback, OperationState::InProgress);
  // An unchanged name needs no request but still takes the success path, so a player at the
  // REGISTER step can complete it by keeping the current name.
  if (name == self->_ctx.profileData.name->Value()) {
    self->OnChangeNameSuccess(name, callback);
    co_return;
  }
  auto request = SucceedsAsync(self, self->_ctx.profileApiClient->ChangeNameAsync(name));
  const bool succeeded = co_await request;
  if (!succeeded) {
    Report(callback, OperationState::Failure);
    co_return;
  }
  self->OnChangeNameSuccess(name, callback);
}

// The name is stored before the tutorial trigger fires, so its listeners read the new one; the
// caller is answered last. The step itself is not changed here.
void ProfilePm::OnChangeNameSuccess(const std::string& name, const StateCallback& callback) {
  _ctx.profileData.name->SetValue(name);
  if (_ctx.profileData.tutorialStep->Value() == Data::TutorialStep::REGISTER && _ctx.completeTutorialStep)
    _ctx.completeTutorialStep->Notify();
  Report(callback, OperationState::Success);
}

Task<void> ProfilePm::OnChangeAvatar(std::shared_ptr<ProfilePm> self, std::string avatarKey, StateCallback callback) {
  Report(callback, OperationState::InProgress);
  auto change = TryChangeAvatarAsync(self, std::move(avatarKey));
  const bool changed = co_await change;
  Report(callback, changed ? OperationState::Success : OperationState::Failure);
}

// Shared by the load, which gives a first avatar, and by the avatar operation. The property
// changes only after the server accepts the key; an empty key yields false without a request.
Task<bool> ProfilePm::TryChangeAvatarAsync(std::shared_ptr<ProfilePm> self, std::string avatarKey) {
  if (avatarKey.empty()) co_return false;
  auto request = SucceedsAsync(self, self->_ctx.profileApiClient->ChangeAvatarAsync(avatarKey));
  const bool succeeded = co_await request;
  if (succeeded) self->_ctx.profileData.avatarImage->SetValue(avatarKey);
  co_return succeeded;
}

}  // namespace Vornek::Quintar
