// The configuration part and the version gate against the backend stand-in on the virtual
// clock: its "config/common" reaches the shared configuration and gates the app's version;
// its faults meet the one-fetch-at-a-time rule and the refresh timer's re-arming.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/profile/configuration/CommonConfigPm.h"
#include "app/profile/configuration/MandatoryUpdateEntity.h"
#include "app/ui/hub/HubTemplates.h"
#include "engine/Application.h"
#include "engine/ui/Canvas.h"
#include "profile/api/ProfileTestEnv.h"
#include "support/BackendFixture.h"

using namespace Vornek::Quintar;
namespace FRx = Vornek::Framework::Rx;

namespace ProfileTests {
namespace {

class ConfigurationEndToEndTest : public ::testing::Test {
 protected:
  ConfigurationEndToEndTest() {
    // Set before the gate exists, so every check in this fixture reads the android record.
    Engine::Application::SetPlatform("android");  // a phone's gate: the stand-in's android minimums
    uiRoot = Engine::GameObject::Create("UndestructableUiRoot").Get();
    uiRoot->AddComponent<Engine::UI::Canvas>();
    // Subscribed before the gate is created, so no signal from it can be missed.
    onVersionOutdated->Subscribe([this] { ++outdated; });
    // The last argument is the failure trigger. It is null here, so the part also has to get
    // through the failed fetch below without one.
    configPm = CommonConfigPm::Create(
        {configuration, update, updateOverTime, std::make_shared<CommonApiClient>(backend.BaseUrl()), nullptr});
    gate = MandatoryUpdateEntity::Create({templates.mandatoryUpdateScreenView, uiRoot, configuration, request,
                                          continuousAllowed, onVersionOutdated, "https://play.example/app",
                                          "https://apps.example/app"});
  }
  ~ConfigurationEndToEndTest() override {
    // The gate and the configuration part go before the triggers they were given.
    gate->Dispose();
    configPm->Dispose();
    for (auto* member : std::initializer_list<::Rx::IDisposable*>{update.get(), request.get(), onVersionOutdated.get()})
      member->Dispose();
  }

  // Counts log lines and not fetches. A line is written for each attempt, so one fetch that is
  // tried three times counts as 3.
  size_t Posts() const { return env.CountContaining("POST config/common ->"); }
  // The gate answers inside Notify, which is why the local can be captured by reference and read
  // straight afterwards.
  bool RequestCheck() {
    bool required = false;
    request->Notify([&](bool r) { required = r; });
    return required;
  }
  void Wait(double seconds) {
    env.runtime.StepFrame(seconds);
    env.Settle();
  }

  // Declared first, so the runtime exists before the templates and the UI root are built and is
  // destroyed after the other members.
  ProfileTestEnv env;
  TestSupport::BackendFixture backend;
  // Built in the initializer because the constructor body already hands one of the templates to
  // the gate.
  ScreenViewsContent templates = [] {
    ScreenViewsContent views;
    UI::HubTemplates::AddTo(views);
    return views;
  }();
  Engine::GameObject* uiRoot = nullptr;
  std::shared_ptr<::Rx::ReactiveProperty<Data::CommonConfigurationPtr>> configuration =
      std::make_shared<::Rx::ReactiveProperty<Data::CommonConfigurationPtr>>();
  std::shared_ptr<FRx::ReactiveTrigger> update = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> updateOverTime = std::make_shared<::Rx::ReactiveProperty<bool>>(true);
  std::shared_ptr<FRx::ReactiveEvent<std::function<void(bool)>>> request =
      std::make_shared<FRx::ReactiveEvent<std::function<void(bool)>>>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> continuousAllowed = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<FRx::ReactiveTrigger> onVersionOutdated = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<CommonConfigPm> configPm;
  std::shared_ptr<MandatoryUpdateEntity> gate;
  int outdated = 0;
};

TEST_F(ConfigurationEndToEndTest, TheStandInsConfigurationGatesTheAppsVersion) {
  update->Notify();
  update->Notify();  // the same frame: one request
  env.Settle();
  EXPECT_EQ(Posts(), 1u);
  const auto config = configuration->Value();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->tournamentId, backend->Data().commonConfig["tournament_id"].get<std::string>());
  EXPECT_EQ(config->androidConfiguration->minHardVersion,
            backend->Data().commonConfig["min_version"]["android"]["hard"].get<std::string>());
  ASSERT_TRUE(config->abGroupsConfiguration->tournamentsGroup);

  EXPECT_FALSE(RequestCheck());  // the running app is newer than the minimums
  // Only the app's version changes, not the configuration, so the gate has to read the version
  // anew at each check.
  Engine::Application::SetVersion("0.9.9");
  EXPECT_TRUE(RequestCheck());
  EXPECT_TRUE(RequestCheck());
  // Both checks answer true, but the signal is raised once and a single screen is opened.
  EXPECT_EQ(outdated, 1);
  env.runtime.StepFrame(0.02);
  EXPECT_EQ(uiRoot->GetComponentsInChildren<UI::MandatoryUpdateScreenView>(true).size(), 1u);
}

TEST_F(ConfigurationEndToEndTest, ARefreshTheStandInFailsWaitsForRefreshToBeAllowedAgain) {
  // Every attempt of the first timed fetch fails (the sender tries three times, 5 s apart).
  backend->Faults().Add(Backend::Fault::Parse("config/common:status=503,calls=3", backend.Now()));
  Wait(180);
  // Three attempts have two pauses of 5 s between them, so settling must cover at least 10 s of
  // virtual time for the fetch to give up.
  env.Settle(kRetryWindowSeconds);
  EXPECT_EQ(Posts(), 3u);
  EXPECT_EQ(configuration->Value(), nullptr);
  // The failed fetch left the timer unarmed, so even 600 s bring no further post.
  Wait(600);
  EXPECT_EQ(Posts(), 3u);

  updateOverTime->SetValue(false);  // a game runs, then ends
  updateOverTime->SetValue(true);
  Wait(0);
  EXPECT_EQ(Posts(), 4u);
  EXPECT_NE(configuration->Value(), nullptr);
  // Just past three minutes after the success, so a fifth post shows that the timer was armed
  // again.
  Wait(180.5);
  EXPECT_EQ(Posts(), 5u);
}

}  // namespace
}  // namespace ProfileTests
