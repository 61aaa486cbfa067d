// The whole start-up from the boot scene against the backend stand-in on the virtual clock,
// launched by a link as a platform would: the root's hand-over builds the listener, the
// parser and, after the main scene's checks, the profile entity, whose gates end at the
// gaming-state hand-off with the loading screen still up (the gaming state takes it down).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/profile/deeplinks/DeepLinkActivatedListener.h"
#include "app/ui/boot/AppScenes.h"
#include "app/ui/boot/QuintarRootHandOver.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "framework/startup/LoadingScreenView.h"
#include "framework/startup/ProcessSettings.h"
#include "framework/startup/Root.h"
#include "sdk/amplitude/Amplitude.h"
#include "sdk/core/Installed.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "sdk/localization/Localization.h"
#include "sdk/onesignal/OneSignal.h"
#include "support/BackendFixture.h"
#include "support/LoopbackTestEnv.h"
#include "support/ProbeTarget.h"

namespace {

using namespace Vornek::Quintar;
namespace ProcessSettings = Vornek::Framework::ProcessSettings;

class StartupEndToEndTest : public ::testing::Test {
 protected:
  StartupEndToEndTest() { probe.Loopback(backend->Port()); }
  ~StartupEndToEndTest() override {
    Vornek::Framework::Root::Shutdown();
    env.runtime.StepFrame(0);
    ProcessSettings::SetLaunchUrl("");
  }

  void Boot() {
    const std::string url = backend.BaseUrl();
    auto handOver = std::make_shared<UI::QuintarRootHandOver>([this](ProfileGamingState::Ctx ctx) {
      auto state = ProfileGamingState::Create(std::move(ctx));
      gamingStates.push_back(state);
      return ::Rx::DisposablePtr(state);
    });
    UI::AppScenes::Register(std::filesystem::path(QUINTAR_ASSETS_DIR), handOver,
                            NetworkSettings::ApiHosts{url, url, url});
    Engine::SceneManager::LoadSceneAsync(UI::AppScenes::BOOT_SCENE);
  }
  std::shared_ptr<ProfileGamingState> Gaming() const {
    return gamingStates.empty() ? nullptr : gamingStates.back().lock();
  }

  TestSupport::LoopbackTestEnv env;
  TestSupport::ProbeTarget probe;
  TestSupport::BackendFixture backend;
  Sdk::Installed<Sdk::Amplitude>::Scope amplitude;
  Sdk::Installed<Sdk::FirebaseRemoteConfig>::Scope remoteConfig;
  Sdk::Installed<Sdk::OneSignal>::Scope oneSignal;
  Sdk::Installed<Sdk::Localization>::Scope localization;
  std::vector<std::weak_ptr<ProfileGamingState>> gamingStates;
};

TEST_F(StartupEndToEndTest, ALaunchLinkBootsThroughEveryGateToTheGamingStateHandOff) {
  ProcessSettings::SetLaunchUrl("quintar://open?screen=main&tab=wallet");
  Boot();
  ASSERT_TRUE(env.PumpUntil([&] { return gamingStates.size() == 1; }));
  EXPECT_EQ(env.CountContaining("POST config/common ->"), 1u);
  EXPECT_EQ(env.CountContaining("POST profile/create ->"), 1u);
  EXPECT_EQ(env.log.Count(Engine::LogLevel::Error), 0u) << env.AllText();

  const auto& ctx = Gaming()->GetCtx();
  ASSERT_NE(ctx.authData->Value(), nullptr);
  EXPECT_EQ(Engine::Preferences::GetString("USER_ID_KEY"), ctx.authData->Value()->userId);
  EXPECT_EQ(ctx.startupSettings->Value().targetPath, "open");
  EXPECT_EQ(ctx.startupSettings->Value().arguments.at("tab"), "wallet");
  ASSERT_NE(ctx.spritesStorage, nullptr);
  EXPECT_EQ(ctx.spritesStorage->RemoteFakeImages().images.Count(), 8u);

  // The listener was kept over the main scene's load; later links reach the same settings.
  ASSERT_NE(Engine::GameObject::Find(DeepLinkActivatedListener::OBJECT_NAME), nullptr);
  Engine::Application::ActivateDeepLink("quintar://open?screen=main&tab=recent");
  EXPECT_EQ(ctx.startupSettings->Value().arguments.at("tab"), "recent");

  // Start-up ends here for now: behind the loading screen, which the gaming state will take down.
  auto* loading =
      Engine::GameObject::Find("UndestructableUiRoot")->FindComponent<Vornek::Framework::LoadingScreenView>();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->DisplayState());
}

}  // namespace
