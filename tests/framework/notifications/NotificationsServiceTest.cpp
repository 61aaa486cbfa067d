// The push service over the OneSignal stand-in: start and stop, the player's id, the
// permission request and report, and the opt-in switch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/MainThreadDispatcher.h"
#include "framework/notifications/NotificationsService.h"
#include "sdk/onesignal/OneSignal.h"

namespace {

using namespace Vornek::Framework;
using namespace Vornek::Framework::Notifications;
using ::testing::ElementsAre;

// Passed to the service at creation and expected back unchanged from the SDK.
constexpr const char* APP_ID = "3f1e9a20-7b4c-4d8e-a1f2-6c0b9e8d7a51";

class NotificationsServiceTest : public EngineFixture {
 protected:
  // A test may already have disposed the service, so Dispose has to tolerate a second call. It
  // runs while the SDK scope and the engine fixture still exist.
  void TearDown() override {
    if (service) service->Dispose();
    service.reset();
    EngineFixture::TearDown();
  }
  // Must stay above service: members are initialised in order, and creating the service already
  // sets the app id and registers an observer on the installed SDK.
  Sdk::Installed<Sdk::OneSignal>::Scope push;
  std::shared_ptr<NotificationsService> service = NotificationsService::Create({APP_ID});
};

// Resumes where a caller would: awaiting the request inside a task.
Async::Task<> AwaitPermission(std::shared_ptr<NotificationsService> service, NotificationsPermission* out,
                              bool* onMainThread) {
  // The service is taken by value, which keeps it alive while the coroutine is suspended. The two
  // output pointers are written after resuming, so their targets must outlive the task.
  auto request = service->RequestPermissionAsync();
  *out = co_await request;
  *onMainThread = Engine::MainThreadDispatcher::IsMainThread();
}

TEST_F(NotificationsServiceTest, InitialisesWithTheSettingAndUnregistersOnDispose) {
  EXPECT_EQ(push->AppId(), APP_ID);
  EXPECT_EQ(push->PermissionObserverCount(), 1u);
  service->SetExternalUserId("player-7");
  EXPECT_EQ(push->ExternalId(), "player-7");
  service->RevokeExternalUserId();
  // Revoking leaves no id at all, which is distinct from an empty one.
  EXPECT_EQ(push->ExternalId(), std::nullopt);
  service->Dispose();
  EXPECT_EQ(push->PermissionObserverCount(), 0u);
}

TEST_F(NotificationsServiceTest, PermissionIsAllowedOrDeniedNeverNotDetermined) {
  EXPECT_EQ(service->GetCurrentPushPermission(), NotificationsPermission::Denied);  // never asked
  // Begins at the one value the service must not report, so a missing answer cannot pass as a real
  // one.
  NotificationsPermission answer = NotificationsPermission::NotDetermined;
  bool onMainThread = false;
  auto waiting = AwaitPermission(service, &answer, &onMainThread);
  // The request stays open until the engine steps; the answer then arrives on the main thread.
  EXPECT_FALSE(waiting.IsCompleted());
  Step();
  EXPECT_EQ(answer, NotificationsPermission::Allowed);
  EXPECT_TRUE(onMainThread);
  EXPECT_EQ(service->GetCurrentPushPermission(), NotificationsPermission::Allowed);
  EXPECT_EQ(push->Calls().LastCallTo("RequestPermissionAsync")->args, std::vector<std::string>{"true"});

  push->SetPermission(false);
  // A failed reply to the request counts as a refusal: the task completes with Denied and does not
  // fault.
  push->Answers().Script("RequestPermissionAsync", Sdk::Reply::Fail("dismissed"));
  auto denied = AwaitPermission(service, &answer, &onMainThread);
  Step();
  EXPECT_EQ(answer, NotificationsPermission::Denied);

  // An SDK that cannot ask at all faults the task; nothing throws into the caller.
  push->FailNextRequest("not initialised");
  // The call itself returns normally with a task that is already faulted; the error is rethrown
  // only when the result is taken.
  auto failed = service->RequestPermissionAsync();
  ASSERT_TRUE(failed.IsFaulted());
  EXPECT_THROW(failed.GetResult(), std::runtime_error);
}

// Clearing applies only when pushes are switched off: with both flags set, the two notifications
// shown before the call remain.
TEST_F(NotificationsServiceTest, EnablePushOptsInOrOutAndClearsTheShadeOnlyWhenAsked) {
  struct Case {
    bool isEnabled;
    bool isClearShade;
    bool optedIn;
    size_t shownAfter;
  } cases[] = {{false, false, false, 2}, {false, true, false, 0}, {true, true, true, 2}};
  for (const auto& c : cases) {
    // A fresh SDK per case takes the place of push until the end of the iteration, so notification
    // counts and the opt-in state start anew.
    Sdk::Installed<Sdk::OneSignal>::Scope device;
    device->ShowNotification();
    device->ShowNotification();
    service->EnablePush(c.isEnabled, c.isClearShade);
    EXPECT_EQ(device->OptedIn(), c.optedIn) << c.isEnabled << c.isClearShade;
    EXPECT_EQ(device->ShownNotificationCount(), c.shownAfter) << c.isEnabled << c.isClearShade;
  }
  // The outer SDK is current again here, and ClearAllPushes empties the shade without touching the
  // opt-in switch.
  push->ShowNotification();
  service->ClearAllPushes();
  EXPECT_EQ(push->ShownNotificationCount(), 0u);
}

}  // namespace
