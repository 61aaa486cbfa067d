/*
 * Boots the app through two registered scenes and checks the order of the start: the Boot scene's
 * EnterPoint builds the root, the hand-over gets the boot objects, then the Main scene is loaded
 * and the hand-over gets the scene objects. The Main scene can be built with a piece missing,
 * which must stop the start before the second call and leave the loading screen up. One root
 * exists at a time, so it has to be shut down between boots.
 */
#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <sstream>

#include "LoadingScreenParts.h"
#include "ScreenFixture.h"
#include "app/profile/settings/ContentStorage.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "framework/startup/EnterPoint.h"
#include "framework/startup/MainSceneView.h"
#include "framework/startup/ProcessSettings.h"
#include "framework/startup/Root.h"

using namespace Vornek::Framework;

namespace {

// Counts the two hand-over calls and keeps what the first one received, so the tests can look at
// the root's members without reaching into Root.
struct RecordingHandOver : IRootHandOver {
  int bootCalls = 0;
  int sceneCalls = 0;
  uint64_t bootFrame = 0;
  RootMembers members;
  void CreateBootObjects(Root&, const RootMembers& m) override {
    ++bootCalls;
    // This frame number is the base for checking when the main scene loads.
    bootFrame = Engine::Time::FrameCount();
    members = m;
  }
  void CreateSceneObjects(Root&, const RootMembers&, MainSceneView&) override { ++sceneCalls; }
};

// What the Main scene lacks, or how it fails; the scene callback stops building at the matching
// step.
enum class MainScene { Complete, NoView, NoContentStorage, NoUiRoot, DestroyedUiRoot, Throws };

class RootTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Both callbacks run when their scene loads and read the fixture's fields then, so a test must
    // set _mainScene and _handOver before it boots.
    Engine::SceneManager::RegisterScene("Boot", [this](Engine::Scene) {
      auto* uiRoot = Engine::GameObject::Create("UndestructableUiRoot").Get();
      uiRoot->AddComponent<Engine::UI::Canvas>();
      _loading = StartupTest::BuildLoadingScreen(*uiRoot);
      auto* enterPoint = Engine::GameObject::Create("EnterPoint")->AddComponent<EnterPoint>();
      enterPoint->mainSceneName = "Main";
      enterPoint->undestructableUiRoot = &Engine::UI::RectTransform::Of(*uiRoot);
      enterPoint->loadingScreen = _loading.view;
      enterPoint->handOver = _handOver;
    });
    Engine::SceneManager::RegisterScene("Main", [this](Engine::Scene) {
      _mainSceneFrame = Engine::Time::FrameCount();
      if (_mainScene == MainScene::Throws) throw std::runtime_error("scene asset damaged");
      if (_mainScene == MainScene::NoView) return;
      auto* view = Engine::GameObject::Create("MainSceneView")->AddComponent<MainSceneView>();
      if (_mainScene != MainScene::NoContentStorage)
        view->contentStorage = std::make_shared<Vornek::Quintar::ContentStorage>(Vornek::Quintar::ContentStorage::Assets{});
      if (_mainScene == MainScene::NoUiRoot) return;
      auto* uiRoot = Engine::GameObject::Create("UiRoot").Get();
      view->uiRoot = &Engine::UI::RectTransform::Of(*uiRoot);
      // The pointer was set before the object is destroyed, so this case differs from NoUiRoot,
      // yet must give the same message.
      if (_mainScene == MainScene::DestroyedUiRoot) Engine::DestroyImmediate(uiRoot);
    });
  }
  void TearDown() override {
    // The root goes before the engine fixture does, and the next test can then create one of its
    // own.
    Root::Shutdown();
    ScreenFixture::TearDown();
  }

  void Boot() {
    Engine::SceneManager::LoadSceneAsync("Boot");
    // Five frames are enough for the whole start: the main scene loads two frames after the boot
    // hand-over.
    Step(5, 0.02);
  }

  std::shared_ptr<RecordingHandOver> _handOver = std::make_shared<RecordingHandOver>();
  StartupTest::LoadingScreenParts _loading;
  MainScene _mainScene = MainScene::Complete;
  uint64_t _mainSceneFrame = 0;
};

}  // namespace

TEST_F(RootTest, BootShowsTheLoadingScreenThenLoadsTheMainSceneOnTheNextFrame) {
  Engine::SceneManager::LoadSceneAsync("Boot");
  while (_handOver->bootCalls == 0 && Engine::Time::FrameCount() < 10) Step(1, 0.02);
  ASSERT_EQ(_handOver->bootCalls, 1);
  // Shown before the main scene starts loading, in the frame the root was built.
  EXPECT_TRUE(_loading.view->DisplayState());
  EXPECT_EQ(_loading.group->Alpha(), 1.0f);
  EXPECT_EQ(_handOver->members.absoluteUrl->Value(), (AbsoluteUrlData{"", AbsoluteUrlSourceType::STARTUP}));
  // The machine's own platform ("linux" here), not a phone's.
  EXPECT_EQ(_handOver->members.appMetadata,
            (Vornek::Quintar::Data::AppMetadata{Engine::Application::MachinePlatform(), "1.0.0", "production"}));
  EXPECT_EQ(ProcessSettings::TargetFrameRate(), 60);
  EXPECT_EQ(ProcessSettings::ScreenSleepTimeout(), ProcessSettings::SLEEP_TIMEOUT_NEVER);
  // A new stream takes the global C++ locale, so a decimal comma left there by the start would
  // show up here.
  std::ostringstream number;
  number << 1.5;
  EXPECT_EQ(number.str(), "1.5");

  Step(4, 0.02);
  // Requested in the next frame's update, loaded at the start of the frame after.
  EXPECT_EQ(_mainSceneFrame, _handOver->bootFrame + 2);
  EXPECT_EQ(_handOver->sceneCalls, 1);
  EXPECT_TRUE(log.Errors().empty());
  // The UI root with the loading screen survived the switch to the main scene.
  EXPECT_NE(Engine::GameObject::Find("UndestructableUiRoot"), nullptr);
  EXPECT_TRUE(_loading.view->DisplayState());
}

TEST_F(RootTest, ASecondCreateRootChangesNothing) {
  Boot();
  auto other = std::make_shared<RecordingHandOver>();
  // The same loading screen is passed again: a second root would send another show and raise its
  // counter to 2.
  Root::CreateRoot({"Elsewhere", {}, _loading.view, other});
  Step(3, 0.02);
  EXPECT_EQ(other->bootCalls, 0);
  EXPECT_EQ(other->sceneCalls, 0);
  EXPECT_EQ(_handOver->bootCalls, 1);
  EXPECT_EQ(_handOver->sceneCalls, 1);
  EXPECT_EQ(_loading.view->RequestCounter(), 1);
}

TEST_F(RootTest, EachMissingPieceOfTheMainSceneStopsStartUpWithItsMessage) {
  const std::pair<MainScene, const char*> cases[] = {
      {MainScene::NoView, "MainSceneView is missed in the loaded scene Main, initialization will be aborted."},
      {MainScene::NoContentStorage, "ContentStorage is missed in the MainSceneView, initialization will be aborted."},
      {MainScene::NoUiRoot, "UiRoot is missed in the MainSceneView, initialization will be aborted."},
      {MainScene::DestroyedUiRoot, "UiRoot is missed in the MainSceneView, initialization will be aborted."},
  };
  for (auto [scene, message] : cases) {
    // Without this the root of the case before would remain and CreateRoot would do nothing.
    Root::Shutdown();
    _handOver = std::make_shared<RecordingHandOver>();
    _mainScene = scene;
    // A capture for each case, so that the list compared holds the messages of this boot only.
    LogCapture caseLog;
    Boot();
    EXPECT_EQ(caseLog.Errors(), std::vector<std::string>{message}) << message;
    EXPECT_EQ(_handOver->sceneCalls, 0) << message;
    EXPECT_TRUE(_loading.view->DisplayState()) << message;
  }
}

TEST_F(RootTest, AMainSceneThatFailsToLoadIsLoggedAndNothingIsHandedOver) {
  _mainScene = MainScene::Throws;
  Boot();
  EXPECT_EQ(_handOver->sceneCalls, 0);
  EXPECT_TRUE(log.Contains("scene asset damaged"));
  EXPECT_TRUE(_loading.view->DisplayState());
}

TEST(RootMetadata, PlatformNames) {
  EXPECT_EQ(Root::MetadataPlatform("android"), "android");
  // Names are lower-cased, but IPhonePlayer becomes "ios" rather than "iphoneplayer".
  EXPECT_EQ(Root::MetadataPlatform("IPhonePlayer"), "ios");
  EXPECT_EQ(Root::MetadataPlatform("LinuxEditor"), "linuxeditor");
}

TEST_F(RootTest, AnExceptionInTheHandOverReachesTheLog) {
  // Overrides the second call alone, so the boot part still runs normally and the exception arises
  // after the main scene has loaded.
  struct Throwing : RecordingHandOver {
    void CreateSceneObjects(Root&, const RootMembers&, MainSceneView&) override {
      throw std::runtime_error("profile could not be built");
    }
  };
  _handOver = std::make_shared<Throwing>();
  Boot();
  EXPECT_TRUE(log.Contains("profile could not be built"));
  EXPECT_TRUE(_loading.view->DisplayState());
}
