// The profile part with the members the gaming state passes it, on a loopback runtime with the
// analytics facade (its events recorded). Every screen-facing member is recorded: the
// no-internet retries, the initialized trigger, the tutorial step completions. The backend is
// whatever answers at the base address the test gives.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/profile/operations/ProfilePm.h"
#include "profile/api/ProfileTestEnv.h"
#include "support/AppAnalyticsScope.h"

namespace ProfileOperationsTests {

using namespace Vornek::Quintar;
namespace FRx = Vornek::Framework::Rx;
using ProfileTests::AuthenticationData;
using ProfileTests::AuthProperty;
using States = std::vector<OperationState>;

// The default argument takes no part in type deduction: Property(false) finds bool by itself,
// while Property<std::string>() has to name its type.
template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Property(T value = T{}) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(value));
}
template <class T>
using OperationEvent = FRx::ReactiveEvent<T, ProfilePm::StateCallback>;

// Members are destroyed in reverse order of declaration, so env, the first, outlives the
// analytics, the events and the part. A test raises events through the same shared pointers that
// Create hands to the part, then reads the outcome from the profile's properties and the counters.
class ProfilePmFixture : public ::testing::Test {
 protected:
  // Subscribes before Create makes the part, so what the part raises while it starts is recorded
  // too.
  ProfilePmFixture() {
    showNoInternet->Subscribe([this](const std::function<void()>& retry) { retries.push_back(retry); });
    repositoryInitialized->Subscribe([this] { ++initializedCount; });
    completeTutorialStep->Subscribe([this] { ++tutorialStepsCompleted; });
  }
  ~ProfilePmFixture() override {
    // pm is null here when a test never called Create or a derived fixture has already torn the
    // part down.
    if (pm) pm->Dispose();
    pm.reset();
    // A last frame of zero length runs after the part is released, while env and the events still
    // exist.
    env.runtime.StepFrame(0);
  }

  // Replaces pm without disposing a part made earlier, so a test that starts more than once
  // disposes the previous one itself. The API client and the part share one authData and so see
  // the same sign-in.
  void Create(const std::string& baseUrl) {
    pm = ProfilePm::Create({
        .authData = authData,
        .showNoInternetConnectionScreenEvent = showNoInternet,
        .avatarsList = avatars,
        .profileData = profile,
        .repositoryInitialized = repositoryInitialized,
        .repositoryInitializedState = repositoryInitializedState,
        .signUpEvent = signUp,
        .sendEmailCodeEvent = sendEmailCode,
        .forgotPasswordEvent = forgotPassword,
        .resetPasswordEvent = resetPassword,
        .changePasswordEvent = changePassword,
        .changeNameEvent = changeName,
        .changeAvatarEvent = changeAvatar,
        .completeTutorialStep = completeTutorialStep,
        .profileApiClient = std::make_shared<ProfileApiClient>(baseUrl, authData),
        .analytics = analytics.facade,
        .lastStepFinishDateTime = lastStep,
        .startLoadingDateTime = startLoading,
        .appMetadata = {.platform = "android", .version = "1.4.2", .environment = "production"},
    });
  }

  // Raises the operation with a callback that records its states, then lets the exchange run.
  template <class T>
  States Run(OperationEvent<T>& event, T data) {
    // The callback holds this local by reference, so the operation has to report its states before
    // Settle returns.
    States states;
    event.Notify(std::move(data), [&states](OperationState state) { states.push_back(state); });
    env.Settle();
    return states;
  }
  void SignIn(const std::string& id, const std::string& token) {
    authData->SetValue(std::make_shared<const AuthenticationData>(id, token));
  }
  std::string UserId() const { return authData->Value() ? authData->Value()->userId : "<none>"; }
  std::string Token() const { return authData->Value() ? authData->Value()->token : "<none>"; }
  // The arrow closes the path: a count for "profile/change" does not take in
  // "profile/change-avatar", which a bare prefix would.
  size_t Posts(const std::string& path) const { return env.CountContaining("POST " + path + " ->"); }

  ProfileTests::ProfileTestEnv env;
  TestSupport::AppAnalyticsScope analytics{"p-1", true};

  std::shared_ptr<AuthProperty> authData = std::make_shared<AuthProperty>();
  std::shared_ptr<ProfilePm::RetryEvent> showNoInternet = std::make_shared<ProfilePm::RetryEvent>();
  // The full profile of the tests names avatar_9, which is deliberately not one of these two.
  std::shared_ptr<::Rx::ReactiveCollection<std::string>> avatars =
      std::make_shared<::Rx::ReactiveCollection<std::string>>(std::vector<std::string>{"avatar_1", "avatar_2"});
  // Five properties are passed in, but others, such as customProperties, are also usable as soon
  // as Assemble returns; a test fills that one before the part exists.
  Data::ProfileData profile = Data::ProfileData::Assemble(
      {Property<std::string>(), Property(false), Property(false), Property(false), Property(false)});
  std::shared_ptr<FRx::ReactiveTrigger> repositoryInitialized = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> repositoryInitializedState = Property(false);
  std::shared_ptr<OperationEvent<std::string>> signUp = std::make_shared<OperationEvent<std::string>>();
  std::shared_ptr<OperationEvent<SendEmailCodeData>> sendEmailCode =
      std::make_shared<OperationEvent<SendEmailCodeData>>();
  std::shared_ptr<OperationEvent<std::string>> forgotPassword = std::make_shared<OperationEvent<std::string>>();
  std::shared_ptr<OperationEvent<ResetPasswordData>> resetPassword =
      std::make_shared<OperationEvent<ResetPasswordData>>();
  std::shared_ptr<OperationEvent<Data::ChangePasswordData>> changePassword =
      std::make_shared<OperationEvent<Data::ChangePasswordData>>();
  std::shared_ptr<OperationEvent<std::string>> changeName = std::make_shared<OperationEvent<std::string>>();
  std::shared_ptr<OperationEvent<std::string>> changeAvatar = std::make_shared<OperationEvent<std::string>>();
  std::shared_ptr<FRx::ReactiveTrigger> completeTutorialStep = std::make_shared<FRx::ReactiveTrigger>();
  // Loading began about 9 seconds ago and the last step ended about 4 seconds ago, so times
  // measured from either are positive and cannot be confused.
  Vornek::Framework::DateTime startLoading = std::chrono::system_clock::now() - std::chrono::seconds(9);
  std::shared_ptr<::Rx::ReactiveProperty<Vornek::Framework::DateTime>> lastStep =
      Property(std::chrono::system_clock::now() - std::chrono::seconds(4));
  std::shared_ptr<ProfilePm> pm;

  std::vector<std::function<void()>> retries;
  int initializedCount = 0;
  int tutorialStepsCompleted = 0;
};

}  // namespace ProfileOperationsTests
