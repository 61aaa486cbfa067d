// The push switch and the permission prompt over the push service and its OneSignal stand-in:
// what is read and stored per device, what reaches the SDK, what is reported, and that every
// prompt answers its caller, a failed one included.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/profile/notifications/NotificationsPm.h"
#include "app/profile/notifications/NotificationsRequestPm.h"
#include "engine/Preferences.h"
#include "sdk/core/Installed.h"
#include "sdk/onesignal/OneSignal.h"
#include "support/AppAnalyticsScope.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::Notifications;
using Vornek::Framework::Notifications::NotificationsService;
namespace FRx = Vornek::Framework::Rx;
namespace Preferences = Engine::Preferences;

constexpr const char* APP_ID = "3f1e9a20-7b4c-4d8e-a1f2-6c0b9e8d7a51";

// T follows from the argument, as in Property(false). Without an argument it has to be named, as
// in Property<std::string>(), and the value is then T's default.
template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Property(T value = T{}) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(value));
}

class NotificationsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The analytics scope is built after the engine has been set up and is dropped before the
    // engine is torn down. Being optional, it can be rebuilt when a test runs SetUp again.
    analytics.emplace();
    service = NotificationsService::Create({APP_ID});
    showRequestScreen->Subscribe([this](const std::function<void(bool)>& answer) { screenAnswers.push_back(answer); });
  }
  // Both parts are disposed before the service they were given. A test may create only one of
  // them, hence the null check. The pointers are cleared because one test calls TearDown itself
  // and the framework then calls it again.
  void TearDown() override {
    for (auto pm : std::initializer_list<std::shared_ptr<Vornek::Framework::BaseDisposable>>{switchPm, requestPm})
      if (pm) pm->Dispose();
    switchPm.reset();
    requestPm.reset();
    service->Dispose();
    analytics.reset();
    EngineFixture::TearDown();
  }

  void CreateSwitch() {
    switchPm = NotificationsPm::Create({userId, notificationsDisabled, systemNotificationsDisabled, service});
  }
  void CreateRequest() {
    requestPm = NotificationsRequestPm::Create({showSystemPopUp, tryShowRequiredScreen, showRequestScreen, promptShown,
                                                notificationsDisabled, systemNotificationsDisabled, prompt, service,
                                                analytics->facade});
  }
  // The callback's answers for one prompt, after the SDK's answer frame.
  std::vector<bool> Prompt(const std::string& source) {
    // The callback refers to this local list, so the answer has to come within the two steps. An
    // empty result means that the caller was not answered.
    std::vector<bool> answers;
    prompt->Notify(source, [&answers](bool disabled) { answers.push_back(disabled); });
    Step(2);
    return answers;
  }
  // One "source:result" entry for each reported request, in order, for example "menu:reject". An
  // empty list means that nothing was reported.
  std::vector<std::string> Results() const {
    std::vector<std::string> results;
    for (const auto& event : analytics->receiver->Named("notification_request"))
      results.push_back(event.data.Find("source")->ToString() + ":" + event.data.Find("result")->ToString());
    return results;
  }

  Sdk::Installed<Sdk::OneSignal>::Scope push;
  std::optional<TestSupport::AppAnalyticsScope> analytics;
  std::shared_ptr<NotificationsService> service;

  std::shared_ptr<::Rx::ReactiveProperty<std::string>> userId = Property<std::string>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> notificationsDisabled = Property(false);
  std::shared_ptr<::Rx::ReactiveProperty<bool>> systemNotificationsDisabled = Property(false);
  std::shared_ptr<::Rx::ReactiveProperty<bool>> promptShown = Property(false);
  std::shared_ptr<FRx::ReactiveTrigger> showSystemPopUp = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<FRx::ReactiveEvent<std::function<void()>>> tryShowRequiredScreen =
      std::make_shared<FRx::ReactiveEvent<std::function<void()>>>();
  std::shared_ptr<FRx::ReactiveEvent<std::function<void(bool)>>> showRequestScreen =
      std::make_shared<FRx::ReactiveEvent<std::function<void(bool)>>>();
  std::shared_ptr<FRx::ReactiveEvent<std::string, std::function<void(bool)>>> prompt =
      std::make_shared<FRx::ReactiveEvent<std::string, std::function<void(bool)>>>();
  // Answer functions handed to the request screen. Their number tells how often the screen was
  // shown, and calling one plays the player's choice.
  std::vector<std::function<void(bool)>> screenAnswers;
  std::shared_ptr<NotificationsPm> switchPm;
  std::shared_ptr<NotificationsRequestPm> requestPm;
};

// ---- the switch ------------------------------------------------------------------------------

TEST_F(NotificationsTest, TheSwitchStartsFromTheDeviceAndThePermission) {
  // Both values are set before the part exists, because the test is about what it reads at
  // creation.
  Preferences::SetInt(NotificationsPm::NOTIFICATIONS_DISABLED, 1);
  push->SetPermission(true);
  CreateSwitch();
  EXPECT_TRUE(notificationsDisabled->Value());
  EXPECT_FALSE(systemNotificationsDisabled->Value());
  // An empty optional means that the SDK was told neither to opt in nor to opt out, which differs
  // from false.
  EXPECT_EQ(push->OptedIn(), std::nullopt) << "the value read is not sent back";

  // The second half swaps both inputs. A missing key counts as not disabled, and a missing
  // permission sets the system flag. The properties still hold the first half's values, so the new
  // part has to overwrite them.
  switchPm->Dispose();
  Preferences::DeleteKey(NotificationsPm::NOTIFICATIONS_DISABLED);
  push->SetPermission(false);
  CreateSwitch();
  EXPECT_FALSE(notificationsDisabled->Value());
  EXPECT_TRUE(systemNotificationsDisabled->Value());
}

TEST_F(NotificationsTest, EachChangeOfTheSwitchIsStoredAndOptsTheDeviceInOrOut) {
  CreateSwitch();
  // A notification is put up first, so that the count of zero below shows a clearing and not a
  // shade that was empty all along.
  push->ShowNotification();
  notificationsDisabled->SetValue(true);
  EXPECT_EQ(push->OptedIn(), false);
  EXPECT_EQ(push->ShownNotificationCount(), 0u) << "turning pushes off clears the shade";
  EXPECT_EQ(Preferences::GetInt(NotificationsPm::NOTIFICATIONS_DISABLED), 1);
  notificationsDisabled->SetValue(false);
  EXPECT_EQ(push->OptedIn(), true);
  EXPECT_EQ(Preferences::GetInt(NotificationsPm::NOTIFICATIONS_DISABLED), 0);
}

TEST_F(NotificationsTest, EverySignedInPlayerIsTheDevicesExternalId) {
  // Set before the part is created, so the first login comes from the value found at creation and
  // the later one from a change.
  userId->SetValue("p-1");
  CreateSwitch();
  EXPECT_EQ(push->ExternalId(), "p-1");
  userId->SetValue("");  // signed out: the last id stays until the next player
  EXPECT_EQ(push->ExternalId(), "p-1");
  userId->SetValue("p-2");
  EXPECT_EQ(push->ExternalId(), "p-2");
  // Three values after creation were "p-1", an empty id and "p-2", and only the two real ids log
  // in.
  EXPECT_EQ(push->Calls().CountOf("Login"), 2u);
}

// ---- the prompt ------------------------------------------------------------------------------

TEST_F(NotificationsTest, APromptSetsBothFlagsFromTheAnswerAndReportsIt) {
  struct Case {
    bool granted;
    bool disabled;
    const char* result;
  };
  for (const Case& c : {Case{true, false, "allow"}, Case{false, true, "reject"}}) {
    SCOPED_TRACE(c.result);
    TearDown();
    SetUp();
    // The switch starts at the opposite of the expected value, so the answer has to change it.
    // With the permission granted it goes from true to false.
    notificationsDisabled->SetValue(!c.disabled);
    push->SetPermissionOnRequest(c.granted);
    CreateRequest();
    // The property object survives the restart and was left true by the first case, so false in
    // the second one depends on the new part loading the device's stored flag.
    EXPECT_FALSE(promptShown->Value());

    EXPECT_EQ(Prompt("profile_settings"), std::vector<bool>{c.disabled});
    EXPECT_EQ(notificationsDisabled->Value(), c.disabled);
    EXPECT_EQ(systemNotificationsDisabled->Value(), c.disabled);
    EXPECT_EQ(Results(), std::vector<std::string>{std::string("profile_settings:") + c.result});
    EXPECT_EQ(analytics->Field("notification_request", "session_num"), "<absent>");
    EXPECT_TRUE(promptShown->Value());
    EXPECT_EQ(Preferences::GetInt(NotificationsRequestPm::SYSTEM_PUSH_SHOWN), 1);
  }
}

// The trigger carries no source of its own, and the request is reported under "menu". The limit is
// checked twice: within one run, and across a restart where only the stored flag can carry it.
TEST_F(NotificationsTest, TheResultScreenOffersTheSystemPromptOncePerDevice) {
  push->SetPermissionOnRequest(false);
  CreateRequest();
  showSystemPopUp->Notify();
  Step(2);
  EXPECT_EQ(Results(), std::vector<std::string>{"menu:reject"});
  showSystemPopUp->Notify();
  Step(2);
  EXPECT_EQ(push->Calls().CountOf("RequestPermissionAsync"), 1u);

  // The next run reads the stored flag.
  requestPm->Dispose();
  // Cleared by hand to play a new process. The true value after creation can then only come from
  // the preferences.
  promptShown->SetValue(false);
  CreateRequest();
  EXPECT_TRUE(promptShown->Value());
  showSystemPopUp->Notify();
  Step(2);
  EXPECT_EQ(push->Calls().CountOf("RequestPermissionAsync"), 1u);
}

// A failure is not an answer from the player, so the switch, the shown mark and the analytics stay
// untouched. The caller is still answered, since it may be waiting to continue.
TEST_F(NotificationsTest, AFailedRequestChangesNothingButStillAnswersTheCaller) {
  LogCapture log;
  notificationsDisabled->SetValue(true);
  CreateRequest();
  push->FailNextRequest("the SDK is not ready");
  EXPECT_EQ(Prompt("last_activity"), std::vector<bool>{true});
  EXPECT_TRUE(notificationsDisabled->Value());
  EXPECT_FALSE(promptShown->Value());
  // With no mark stored, a later run on this device can still offer the prompt.
  EXPECT_FALSE(Preferences::HasKey(NotificationsRequestPm::SYSTEM_PUSH_SHOWN));
  EXPECT_TRUE(Results().empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the SDK is not ready"));

  // The request screen's path answers too.
  push->SetPermission(true);
  // The failure covers a single request, so it is armed again. The permission set just before is
  // needed too: without it the screen is skipped and the request is never made.
  push->FailNextRequest("the SDK is not ready");
  int called = 0;
  tryShowRequiredScreen->Notify([&called] { ++called; });
  ASSERT_EQ(screenAnswers.size(), 1u);
  screenAnswers[0](true);
  Step(2);
  EXPECT_EQ(called, 1);
}

TEST_F(NotificationsTest, ADisposedPromptAnswersNobody) {
  CreateRequest();
  std::vector<bool> answers;
  prompt->Notify("profile_settings", [&answers](bool disabled) { answers.push_back(disabled); });
  // Disposed between the request and the SDK's answer, which needs frames to arrive. The two steps
  // below then deliver that answer to a part that is gone.
  requestPm->Dispose();
  Step(2);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(Results().empty());
}

// The count of callbacks follows the three routes: 1 when the screen is skipped, 2 after the
// screen and the system prompt, 3 when the screen was already shown. The caller is answered on
// each route.
TEST_F(NotificationsTest, TheRequestScreenIsShownOncePerDeviceAndOnlyWithoutADenial) {
  CreateRequest();
  int called = 0;
  auto count = [&called] { ++called; };

  // Never asked: the service reports a denial, so the screen is not shown.
  tryShowRequiredScreen->Notify(count);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(screenAnswers.empty());
  // Skipping the screen does not use up its one showing, so it can still appear once the
  // permission state changes.
  EXPECT_FALSE(Preferences::HasKey(NotificationsRequestPm::REQUEST_SHOWN));

  push->SetPermission(true);
  tryShowRequiredScreen->Notify(count);
  ASSERT_EQ(screenAnswers.size(), 1u);
  EXPECT_EQ(Preferences::GetInt(NotificationsRequestPm::REQUEST_SHOWN), 1);
  screenAnswers[0](true);  // allowed on the screen: the system prompt follows, then the callback
  // Still 1: the caller waits for the system prompt's result, which comes only with the next
  // steps.
  EXPECT_EQ(called, 1);
  Step(2);
  EXPECT_EQ(called, 2);
  EXPECT_EQ(Results(), std::vector<std::string>{"pop_up:allow"});

  tryShowRequiredScreen->Notify(count);  // shown before: straight to the callback
  EXPECT_EQ(called, 3);
  EXPECT_EQ(screenAnswers.size(), 1u);
}

TEST_F(NotificationsTest, DecliningOnTheRequestScreenTurnsPushesOff) {
  push->SetPermission(true);
  CreateRequest();
  int called = 0;
  tryShowRequiredScreen->Notify([&called] { ++called; });
  ASSERT_EQ(screenAnswers.size(), 1u);
  // Declining is final without the SDK. The callback comes at once, with no step, and no system
  // prompt is requested.
  screenAnswers[0](false);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(notificationsDisabled->Value());
  EXPECT_EQ(push->Calls().CountOf("RequestPermissionAsync"), 0u);
}

}  // namespace
