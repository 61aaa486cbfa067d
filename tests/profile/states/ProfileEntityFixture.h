// The profile entity as the root builds it, against the backend stand-in on the virtual
// clock: the build's assets and screen templates with every host on the stand-in, the
// connectivity probe pointed at it, fresh vendor stand-ins, and the root's loading-screen
// members counted. The gaming states the entity builds are watched through weak references
// only (the test must not keep what the entity releases).
//
//   Create();
//   ASSERT_TRUE(RunUntil([&] { return GamingStates() == 1; }));
//   Gaming()->GetCtx().signOutTrigger->Notify();
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/profile/settings/ContentStorage.h"
#include "app/profile/states/ProfileEntity.h"
#include "app/ui/boot/AppScenes.h"
#include "app/ui/hub/NoInternetConnectionScreenView.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/ui/Canvas.h"
#include "profile/api/ProfileTestEnv.h"
#include "sdk/amplitude/Amplitude.h"
#include "sdk/appsflyer/AppsFlyer.h"
#include "sdk/core/Installed.h"
#include "sdk/facebook/Facebook.h"
#include "sdk/firebase/Firebase.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "sdk/ironsource/IronSource.h"
#include "sdk/localization/Localization.h"
#include "sdk/onesignal/OneSignal.h"
#include "support/BackendFixture.h"
#include "support/ProbeTarget.h"

namespace ProfileStatesTests {

using namespace Vornek::Quintar;
namespace FRx = Vornek::Framework::Rx;

class ProfileEntityFixture : public ::testing::Test {
 protected:
  ProfileEntityFixture() {
    Engine::Application::SetPlatform("android");  // a phone: the stand-in's android minimums gate it
    probe.Loopback(backend->Port());
    uiRoot = Engine::GameObject::Create("UiRoot").Get();
    uiRoot->AddComponent<Engine::UI::Canvas>();
    undestructableUiRoot = Engine::GameObject::Create("UndestructableUiRoot").Get();
    undestructableUiRoot->AddComponent<Engine::UI::Canvas>();
    showLoading->Subscribe([this] { ++shows; });
    hideLoading->Subscribe([this] { ++hides; });
  }
  // The entity goes first (its clients before the stand-in stops), then the root's members.
  ~ProfileEntityFixture() override {
    if (entity) entity->Dispose();
    entity.reset();
    env.runtime.StepFrame(0);
    for (auto* member : std::initializer_list<::Rx::IDisposable*>{showLoading.get(), hideLoading.get(),
                                                                  loadingType.get(), consoleCommands.get()})
      member->Dispose();
  }

  void Create() {
    const std::string url = backend.BaseUrl();
    entity = ProfileEntity::Create({
        .appMetadata = {.platform = "android",
                        .version = TestSupport::LoopbackTestEnv::kAppVersion,
                        .environment = "production"},
        .startupSettings = startupSettings,
        .spritesStorage = nullptr,
        .contentStorage = ContentStorage::Load(std::filesystem::path(QUINTAR_ASSETS_DIR), Templates(),
                                               NetworkSettings::ApiHosts{url, url, url}),
        .undestructableUiRoot = undestructableUiRoot,
        .uiRoot = uiRoot,
        .showLoadingScreen = showLoading,
        .hideLoadingScreen = hideLoading,
        .setLoadingScreenType = loadingType,
        .profileAvatarImage = std::make_shared<::Rx::ReactiveProperty<std::string>>(),
        .consoleCommandEvent = consoleCommands,
        .createGamingState =
            [this](ProfileGamingState::Ctx ctx) {
              auto state = ProfileGamingState::Create(std::move(ctx));
              gamingStates.push_back(state);
              return ::Rx::DisposablePtr(state);
            },
    });
  }

  // Every screen of the build, as the main scene loads them.
  static ScreenViewsContent Templates() { return UI::AppScenes::ScreenTemplates(); }

  // Frames (zero virtual time, loopback I/O in real time) until `done`.
  bool RunUntil(const std::function<bool()>& done) { return env.PumpUntil(done); }
  // Runs the start-up until nothing more happens on its own: exchanges answered, retries
  // waited out (virtual seconds), frames after each.
  void RunOut(int virtualSeconds = ProfileTests::kRetryWindowSeconds) { env.Settle(virtualSeconds); }

  // The timing steps have reached "startup_initialize_finished".
  bool StartUpFinished() const {
    auto steps = TimedSteps();
    return !steps.empty() && steps.back() == "startup_initialize_finished";
  }
  // Builds the entity and runs start-up to its end.
  void StartUp() {
    Create();
    ASSERT_TRUE(RunUntil([&] { return StartUpFinished(); })) << env.AllText();
    RunOut(0);
  }

  size_t GamingStates() const { return gamingStates.size(); }
  // The gaming state built last, while the entity holds it.
  std::shared_ptr<ProfileGamingState> Gaming() const {
    return gamingStates.empty() ? nullptr : gamingStates.back().lock();
  }
  std::string GamingPlayer() const {
    auto state = Gaming();
    if (!state || state->IsDisposed()) return "<no gaming state>";
    auto auth = state->GetCtx().authData->Value();
    return auth ? auth->userId : "<signed out>";
  }
  size_t Posts(const std::string& path) const { return env.CountContaining("POST " + path + " ->"); }

  // The "first_loading_time" steps in the order the analytics provider got them.
  std::vector<std::string> TimedSteps() const {
    std::vector<std::string> steps;
    for (const auto& call : amplitude->Calls().CallsTo("LogEvent")) {
      if (call.args.at(0) != "first_loading_time") continue;
      steps.push_back(nlohmann::json::parse(call.args.at(1)).value("step", "<none>"));
    }
    return steps;
  }
  std::vector<UI::NoInternetConnectionScreenView*> NoInternetScreens() const {
    return uiRoot->GetComponentsInChildren<UI::NoInternetConnectionScreenView>(true);
  }
  // The player closes the screen (its retry runs); false when none is open.
  bool CloseNoInternetScreen() {
    auto screens = NoInternetScreens();
    if (screens.empty()) return false;
    screens.front()->closeButton->Click();
    env.runtime.StepFrame(0);
    return true;
  }
  static void StorePair(const std::string& id, const std::string& token) {
    Engine::Preferences::SetString("USER_ID_KEY", id);
    Engine::Preferences::SetString("AUTHENTICATION_TOKEN_KEY", token);
    Engine::Preferences::Save();
  }

  ProfileTests::ProfileTestEnv env;
  TestSupport::ProbeTarget probe;
  TestSupport::BackendFixture backend;
  Sdk::Installed<Sdk::Amplitude>::Scope amplitude;
  Sdk::Installed<Sdk::Firebase>::Scope firebase;
  Sdk::Installed<Sdk::FirebaseRemoteConfig>::Scope remoteConfig;
  Sdk::Installed<Sdk::AppsFlyer>::Scope appsFlyer;
  Sdk::Installed<Sdk::Facebook>::Scope facebook;
  Sdk::Installed<Sdk::IronSource>::Scope ironSource;
  Sdk::Installed<Sdk::OneSignal>::Scope oneSignal;
  Sdk::Installed<Sdk::Localization>::Scope localization;

  Engine::GameObject* uiRoot = nullptr;
  Engine::GameObject* undestructableUiRoot = nullptr;
  std::shared_ptr<FRx::ReactiveTrigger> showLoading = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<FRx::ReactiveTrigger> hideLoading = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<FRx::ReactiveEvent<Vornek::Framework::LoadingScreenType>> loadingType =
      std::make_shared<FRx::ReactiveEvent<Vornek::Framework::LoadingScreenType>>();
  std::shared_ptr<FRx::ReactiveEvent<std::string>> consoleCommands =
      std::make_shared<FRx::ReactiveEvent<std::string>>();
  // The launch link and the links the platform hands over later, as the root parses them.
  std::shared_ptr<::Rx::ReactiveProperty<Vornek::Framework::StartupSettings>> startupSettings =
      std::make_shared<::Rx::ReactiveProperty<Vornek::Framework::StartupSettings>>();
  std::shared_ptr<ProfileEntity> entity;
  std::vector<std::weak_ptr<ProfileGamingState>> gamingStates;
  int shows = 0;
  int hides = 0;
};

}  // namespace ProfileStatesTests
