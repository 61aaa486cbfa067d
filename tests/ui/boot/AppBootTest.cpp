/*
 * Boots the app's start scene from an assets folder and checks how far start-up gets. The
 * hand-over is wrapped so that the tests can read what the root shares and count the scene
 * set-ups, while the profile's own start-up is left out. One test boots the real assets and sets
 * an avatar key; the other boots a copy with a broken settings file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScreenFixture.h"
#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/ui/boot/AppScenes.h"
#include "app/ui/boot/QuintarRootHandOver.h"
#include "app/ui/menu/AvatarView.h"
#include "engine/SceneManager.h"
#include "framework/startup/LoadingScreenView.h"
#include "framework/startup/MainSceneView.h"

namespace fs = std::filesystem;
using namespace Vornek::Quintar;
using Vornek::Framework::MainSceneView;
using Vornek::Framework::Root;
using Vornek::Framework::RootMembers;

namespace {

// The app's hand-over, with a window on what the root shares.
struct WatchedHandOver : UI::QuintarRootHandOver {
  // Copied when the boot objects are made, so a test can reach the shared properties without going
  // through the root.
  RootMembers members;
  int sceneCalls = 0;
  void CreateBootObjects(Root& root, const RootMembers& m) override {
    members = m;
    QuintarRootHandOver::CreateBootObjects(root, m);
  }
  void CreateSceneObjects(Root& root, const RootMembers& m, MainSceneView& scene) override {
    ++sceneCalls;
    QuintarRootHandOver::CreateSceneObjects(root, m, scene);
  }
  // The profile's start-up runs against the backend stand-in in its own suite.
  void CreateProfileEntity(Root&, const RootMembers&, MainSceneView&) override {}
};

class AppBootTest : public ScreenFixture {
 protected:
  void TearDown() override {
    // The root is shut down before the base fixture clears away the engine objects it works with.
    Root::Shutdown();
    ScreenFixture::TearDown();
  }

  void Boot(const fs::path& assetsDir) {
    UI::AppScenes::Register(assetsDir, _handOver);
    Engine::SceneManager::LoadSceneAsync(UI::AppScenes::BOOT_SCENE);
    Step(6, 0.02);
  }
  Vornek::Framework::LoadingScreenView* LoadingScreen() const {
    return Engine::GameObject::Find("UndestructableUiRoot")->FindComponent<Vornek::Framework::LoadingScreenView>();
  }

  std::shared_ptr<WatchedHandOver> _handOver = std::make_shared<WatchedHandOver>();
};

}  // namespace

TEST_F(AppBootTest, BootsToTheLoadingScreenWhoseAvatarsFollowThePlayersKey) {
  Boot(std::filesystem::path(QUINTAR_ASSETS_DIR));
  // Comparing with an empty list, rather than a count, prints any logged errors when the check
  // fails.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
  EXPECT_EQ(_handOver->sceneCalls, 1);
  auto* loading = LoadingScreen();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->DisplayState());
  ASSERT_TRUE(_handOver->members.spritesStorage->Value());

  // The avatar places got the store before any profile: a key set now shows at once.
  const std::string key = "https://static.quintar.example/avatars/avatar_05.png";
  _handOver->members.profileAvatarImage->SetValue(key);
  auto* avatar = loading->avatarViews.front().Get();
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(static_cast<UI::AvatarView*>(avatar)->avatarImage->Sprite(), key);
  EXPECT_TRUE(fs::exists(dataPath() / "\xd1\x81" "ache/images/avatars/avatars/avatar_05.png.png"));
}

TEST_F(AppBootTest, ABadSettingsAssetStopsStartUpWithAClearError) {
  // The assets are copied so that one file can be spoiled without touching the real ones.
  auto assets = dataPath() / "assets-copy";
  fs::create_directories(assets);
  fs::copy(std::filesystem::path(QUINTAR_ASSETS_DIR), assets, fs::copy_options::recursive);
  // Replaces the whole file. The stream is a temporary, so it is closed and written out before the
  // boot reads it.
  std::ofstream(assets / "settings/advertisement_settings.json") << R"({"adRequestInterval": -2})";
  Boot(assets);
  auto errors = log.Errors();
  // Stops the test here on another count, because both entries are read by index below.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("advertisement_settings.json: field \"adRequestInterval\""), std::string::npos)
      << errors[0];
  EXPECT_EQ(errors[1], "ContentStorage is missed in the MainSceneView, initialization will be aborted.");
  // Start-up ends before the scene objects, and the loading screen stays up.
  EXPECT_EQ(_handOver->sceneCalls, 0);
  EXPECT_TRUE(LoadingScreen()->DisplayState());
}
