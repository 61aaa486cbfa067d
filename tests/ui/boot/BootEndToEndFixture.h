// The app booted from its boot scene against the backend stand-in on the virtual clock, as
// a platform would start it: the engine and loopback environment, the stand-in, the SDK
// stand-ins the start-up uses, and Boot with the gaming state a suite wants.
//   class MyTest : public BootEndToEndFixture {};
//   TEST_F(MyTest, X) { Boot(factory); ASSERT_TRUE(env.PumpUntil([&] { ... })); }
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/profile/states/ProfileGamingState.h"
#include "app/ui/boot/AppScenes.h"
#include "app/ui/boot/QuintarRootHandOver.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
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

class BootEndToEndFixture : public ::testing::Test {
 protected:
  // 2026-03-10 12:20:30 UTC.
  static constexpr std::chrono::system_clock::time_point kAppClockStart{std::chrono::seconds(1773145230)};

  // With `standInOnAppClock` the stand-in's time is the app's clock (suites whose dates must
  // agree on both sides: the leagues' periods), which starts at a fixed time well inside the
  // hour and the day, half a minute past the minute, so no period ends and no countdown turns
  // by chance during a test; otherwise the stand-in keeps its fixed epoch.
  explicit BootEndToEndFixture(bool standInOnAppClock = false)
      : env({}, standInOnAppClock ? std::optional(kAppClockStart) : std::nullopt),
        backend(":memory:",
                standInOnAppClock
                    ? Engine::Time::UtcNow()
                    : Backend::TimePoint(std::chrono::seconds(TestSupport::BackendFixture::kEpochUnixSeconds))) {
    probe.Loopback(backend->Port());
  }
  ~BootEndToEndFixture() override {
    Vornek::Framework::Root::Shutdown();
    env.runtime.StepFrame(0);
    Vornek::Framework::ProcessSettings::SetLaunchUrl("");
  }

  void Boot(Vornek::Quintar::ProfileEntity::GamingStateFactory createGamingState) {
    const std::string url = backend.BaseUrl();
    Vornek::Quintar::UI::AppScenes::Register(
        std::filesystem::path(QUINTAR_ASSETS_DIR),
        std::make_shared<Vornek::Quintar::UI::QuintarRootHandOver>(std::move(createGamingState)),
        Vornek::Quintar::NetworkSettings::ApiHosts{url, url, url});
    Engine::SceneManager::LoadSceneAsync(Vornek::Quintar::UI::AppScenes::BOOT_SCENE);
  }

  // A returning player, signed in from the stored credentials.
  void StorePlayer(const TestSupport::BackendCredentials& player) {
    Engine::Preferences::SetString("USER_ID_KEY", player.id);
    Engine::Preferences::SetString("AUTHENTICATION_TOKEN_KEY", player.token);
  }
  // A new account that has been through the onboarding.
  TestSupport::BackendCredentials PlayerPastTheTutorial() {
    auto player = backend.NewAccount();
    for (const auto& [path, body] : {std::pair<const char*, Backend::Json>{"onboarding/commit-score", {{"score", 10}}},
                                     {"onboarding/profile-setup", {}},
                                     {"onboarding/complete", {}}}) {
      auto answer = Call(player, path, body);
      EXPECT_TRUE(answer.value("success", false)) << path << ": " << answer.dump();
    }
    return player;
  }
  // Boots with the app's own gaming state, which `gaming` then holds weakly.
  void BootKeepingGamingState() {
    Boot([this](Vornek::Quintar::ProfileGamingState::Ctx ctx) -> ::Rx::DisposablePtr {
      auto state = Vornek::Quintar::ProfileGamingState::Create(std::move(ctx));
      gaming = state;
      return state;
    });
  }
  // A call to the stand-in as that player.
  Backend::Json Call(const TestSupport::BackendCredentials& player, const std::string& path, Backend::Json body = {}) {
    if (body.is_null()) body = Backend::Json::object();
    body["id"] = player.id;
    body["token"] = player.token;
    return backend.Call(path, body);
  }

  std::weak_ptr<Vornek::Quintar::ProfileGamingState> gaming;
  TestSupport::LoopbackTestEnv env;
  TestSupport::ProbeTarget probe;
  TestSupport::BackendFixture backend;
  Sdk::Installed<Sdk::Amplitude>::Scope amplitude;
  Sdk::Installed<Sdk::FirebaseRemoteConfig>::Scope remoteConfig;
  Sdk::Installed<Sdk::OneSignal>::Scope oneSignal;
  Sdk::Installed<Sdk::Localization>::Scope localization;
};
