// The whole start-up from the boot scene against the backend stand-in on the virtual clock,
// launched by a link as a platform would: the root's hand-over builds the listener, the
// parser and, after the main scene's checks, the profile entity, whose gates end at the
// gaming-state hand-off with the loading screen still up (the gaming state takes it down).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BootEndToEndFixture.h"
#include "app/profile/deeplinks/DeepLinkActivatedListener.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "framework/startup/LoadingScreenView.h"
#include "framework/startup/ProcessSettings.h"

namespace {

using namespace Vornek::Quintar;
namespace ProcessSettings = Vornek::Framework::ProcessSettings;

class StartupEndToEndTest : public BootEndToEndFixture {
 protected:
  void Boot() {
    BootEndToEndFixture::Boot([this](ProfileGamingState::Ctx ctx) {
      auto state = ProfileGamingState::Create(std::move(ctx));
      gamingStates.push_back(state);
      return ::Rx::DisposablePtr(state);
    });
  }
  std::shared_ptr<ProfileGamingState> Gaming() const {
    return gamingStates.empty() ? nullptr : gamingStates.back().lock();
  }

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
