// Settings pages and the location permission on each platform, through the platform stand-in.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/Application.h"
#include "framework/ui/utilities/SystemUtilities.h"
#include "sdk/platform/Platform.h"

namespace {

using Sdk::Platform;
using Sdk::PermissionAnswer;
using Vornek::Framework::Utilities::PermissionState;
using Vornek::Framework::Utilities::SystemUtilities;

class SystemUtilitiesTest : public EngineFixture {
 protected:
  // The callback stores each answer in the fixture. A test can therefore tell an answer given
  // inside the call from one that needs another frame by looking at the list before and after
  // Step.
  void Request() {
    SystemUtilities::RequestGeolocationPermission([this](PermissionState state) { answers.push_back(state); });
  }

  // Installs the platform double for the lifetime of the fixture, so recorded calls and granted
  // permissions start afresh in each test.
  Sdk::Installed<Platform>::Scope platform;
  std::vector<PermissionState> answers;
};

TEST_F(SystemUtilitiesTest, SettingsPageOpensOnAndroidAndIPhoneOnly) {
  Engine::Application::SetPlatform("android");
  platform->SetPackageName("com.vornek.quintar");
  SystemUtilities::OpenApplicationSettings();
  ASSERT_EQ(platform->StartedActivities().size(), 1u);
  EXPECT_EQ(platform->StartedActivities()[0],
            (Sdk::AndroidIntent{"android.settings.APPLICATION_DETAILS_SETTINGS", "package:com.vornek.quintar",
                                {"android.intent.category.DEFAULT"}, 268435456}));

  Engine::Application::SetPlatform("IPhonePlayer");
  SystemUtilities::OpenApplicationSettings();
  EXPECT_EQ(platform->OpenedUrls(), std::vector<std::string>{"app-settings:"});

  // On a desktop the call does nothing: both counts stay at the 1 left by the Android and iPhone
  // calls above.
  Engine::Application::SetPlatform("windows");
  SystemUtilities::OpenApplicationSettings();
  EXPECT_EQ(platform->StartedActivities().size(), 1u);
  EXPECT_EQ(platform->OpenedUrls().size(), 1u);
}

TEST_F(SystemUtilitiesTest, AndroidAsksForFineLocationAndPassesThePlayersAnswerOnANextFrame) {
  Engine::Application::SetPlatform("android");
  struct Case {
    PermissionAnswer choice;
    PermissionState expected;
  };
  // Granted has to come last. Once the permission is held, a further request is answered without a
  // dialog, and a later case would never see its scripted answer.
  for (auto [choice, expected] : {Case{PermissionAnswer::Denied, PermissionState::Denied},
                                  Case{PermissionAnswer::DeniedAndDontAskAgain, PermissionState::DeniedAndDontAskAgain},
                                  Case{PermissionAnswer::Granted, PermissionState::Granted}}) {
    answers.clear();
    platform->SetPermissionAnswer(Platform::ANDROID_FINE_LOCATION, choice);
    Request();
    EXPECT_TRUE(answers.empty());  // the dialog answers later, never inside the call
    Step();
    EXPECT_EQ(answers, std::vector<PermissionState>{expected});
  }
  auto* request = platform->Calls().LastCallTo("RequestUserPermission");
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->args, std::vector<std::string>{"android.permission.ACCESS_FINE_LOCATION"});
  // One dialog for each of the three cases. The same count after the next request proves that no
  // fourth dialog was opened.
  EXPECT_EQ(platform->Calls().CountOf("RequestUserPermission"), 3u);

  // Granted fine location covers the coarse check: no dialog again, the answer is immediate.
  answers.clear();
  Request();
  EXPECT_EQ(answers, std::vector<PermissionState>{PermissionState::Granted});
  EXPECT_EQ(platform->Calls().CountOf("RequestUserPermission"), 3u);
}

TEST_F(SystemUtilitiesTest, FailedOrHeldRequestsAndNullCallbacksAreSafe) {
  Engine::Application::SetPlatform("android");
  // A request that fails is reported to the caller as Denied, so the caller still gets an answer.
  platform->Answers().Script("RequestUserPermission", Sdk::Reply::Fail("no activity"));
  Request();
  Step();
  EXPECT_EQ(answers, std::vector<PermissionState>{PermissionState::Denied});

  // A held request stands for a dialog the player has left open. After three frames the list still
  // has only the earlier Denied.
  platform->Answers().Script("RequestUserPermission", Sdk::Reply::Hold());
  Request();
  Step(3);
  EXPECT_EQ(answers.size(), 1u);
  ASSERT_TRUE(platform->Answers().ReleaseHeld("RequestUserPermission"));
  // There is no Step before this check: the answer arrives while the held request is being
  // released.
  EXPECT_EQ(answers.back(), PermissionState::Granted);

  // The release above granted the location permission. Both kinds are withdrawn again, because
  // either one would let the next request skip the dialog, and the null callback would not be
  // tried against a real request.
  platform->SetAuthorized(Platform::ANDROID_FINE_LOCATION, false);
  platform->SetAuthorized(Platform::ANDROID_COARSE_LOCATION, false);
  SystemUtilities::RequestGeolocationPermission(nullptr);
  Step();
  // Counts the failed, the held and the callback-free request; the last one still opens the
  // dialog.
  EXPECT_EQ(platform->Calls().CountOf("RequestUserPermission"), 3u);
}

TEST_F(SystemUtilitiesTest, IPhoneAsksForWhileInUseLocationAndADesktopIsGrantedWithoutADialog) {
  // "ios" is accepted as a platform name just as "IPhonePlayer" is in the settings test.
  Engine::Application::SetPlatform("ios");
  platform->SetPermissionAnswer(Platform::IOS_LOCATION_WHEN_IN_USE, PermissionAnswer::Denied);
  Request();
  Step();
  EXPECT_EQ(answers, std::vector<PermissionState>{PermissionState::Denied});

  // A desktop has no permission to ask for: an answer that never came would leave its
  // caller waiting for good.
  Engine::Application::SetPlatform("linux");
  Request();
  // The desktop answer is there without a Step, and the dialog count stays at the single request
  // made on the iPhone.
  EXPECT_EQ(answers, (std::vector<PermissionState>{PermissionState::Denied, PermissionState::Granted}));
  EXPECT_EQ(platform->Calls().CountOf("RequestUserPermission"), 1u);
}

}  // namespace
