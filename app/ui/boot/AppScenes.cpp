#include "app/ui/boot/AppScenes.h"

#include "app/profile/settings/ContentStorage.h"
#include "app/profile/settings/SettingsAssets.h"
#include "app/ui/account/AccountTemplates.h"
#include "app/ui/blocks/BlocksScene.h"
#include "app/ui/battle_city/BattleCityScene.h"
#include "app/ui/tetris/TetrisScene.h"
#include "app/ui/ufo_rush/UfoRushScene.h"
#include "engine/Resources.h"
#include "app/ui/boot/BootTemplates.h"
#include "app/ui/boot/QuintarRootHandOver.h"
#include "app/ui/browser/BrowserTemplates.h"
#include "app/ui/game2048/Game2048Scene.h"
#include "app/ui/games/GameScreenTemplates.h"
#include "app/ui/hub/HubTemplates.h"
#include "app/ui/leagues/LeaguesTemplates.h"
#include "app/ui/match3/Match3Scene.h"
#include "app/ui/menu/MenuTemplates.h"
#include "app/ui/onboarding/OnboardingTemplates.h"
#include "app/ui/results/ResultsTemplates.h"
#include "app/ui/recent/RecentTemplates.h"
#include "app/ui/theme/Theme.h"
#include "app/ui/theme/UiBuild.h"
#include "app/ui/tournaments/TournamentTemplates.h"
#include "engine/SceneManager.h"
#include "engine/sprites/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "framework/console/FpsMeter.h"
#include "framework/core/Debug.h"
#include "framework/http/HttpClient.h"
#include "framework/startup/EnterPoint.h"
#include "framework/startup/MainSceneView.h"
#include "sdk/devconsole/DevConsole.h"
#include "sdk/localization/Localization.h"
#include "sdk/statsoverlay/StatsOverlay.h"

namespace Vornek::Quintar::UI::AppScenes {
namespace {

// The packages' objects of the boot scene, kept over scene loads: the developer console
// and the frame-rate overlay with its text counter (hidden at start by the overlay's Pm).
void BuildDeveloperTools() {
  auto console = Engine::GameObject::Create("DevConsole");
  console->AddComponent<Sdk::DevConsoleView>();
  console->DontDestroyOnLoad();

  auto& overlay = UiBuild::FullScreen("StatsOverlay", nullptr);
  overlay.AddComponent<Engine::UI::Canvas>();
  overlay.AddComponent<Sdk::StatsOverlayManager>();
  auto& counter = UiBuild::Sized("FpsText", overlay, 240, 60);
  auto* meter = counter.AddComponent<Framework::Utilities::FpsMeter>();
  meter->fpsText = counter.AddComponent<Engine::UI::Text>();
}

}  // namespace

ScreenViewsContent ScreenTemplates(const Theme& theme) {
  ScreenViewsContent views;
  BootTemplates::AddTo(views, theme);
  HubTemplates::AddTo(views, theme);
  MenuTemplates::AddTo(views, theme);
  RecentTemplates::AddTo(views, theme);
  GameScreenTemplates::AddTo(views, theme);
  BrowserTemplates::AddTo(views, theme);
  AccountTemplates::AddTo(views, theme);
  TournamentTemplates::AddTo(views, theme);
  ResultsTemplates::AddTo(views, theme);
  LeaguesTemplates::AddTo(views, theme);
  OnboardingTemplates::AddTo(views, theme);
  return views;
}

namespace {

// A screen-space canvas laid out for the 1080 x 1920 reference screen, scaled to the real one.
Engine::GameObject& UiRoot(std::string name, int sortingOrder) {
  auto& uiRoot = UiBuild::FullScreen(std::move(name), nullptr);
  uiRoot.AddComponent<Engine::UI::Canvas>()->SetSortingOrder(sortingOrder);
  uiRoot.AddComponent<Engine::UI::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
  return uiRoot;
}

// The overlays of the root that survives scene loads (loading screen, permission requests)
// stay in front of the main scene's screens.
constexpr int UNDESTRUCTABLE_UI_SORTING_ORDER = 100;

}  // namespace

void Register(const std::filesystem::path& assetsDir, std::shared_ptr<Framework::IRootHandOver> handOver,
              std::optional<NetworkSettings::ApiHosts> apiHosts) {
  if (!handOver) handOver = std::make_shared<QuintarRootHandOver>();
  auto theme = std::make_shared<const Theme>(Theme::Load(assetsDir));
  // A table that cannot be read is logged and its terms then show as they are.
  Sdk::Localization::Current().LoadTables(assetsDir / LOCALIZATION_FOLDER);

  // The game scenes the host loads by the name the backend sends.
  BlocksScene::Register(assetsDir, *theme);
  Engine::Resources::SetPackagedFolder(assetsDir);
  TetrisScene::Register(*theme);
  BattleCityScene::Register(*theme);
  UfoRushScene::Register(*theme);
  Match3Scene::Register(*theme);
  Game2048Scene::Register(*theme);

  Engine::SceneManager::RegisterScene(BOOT_SCENE, [handOver, theme, assetsDir](Engine::Scene) {
    Engine::Sprites::SetSearchFolder(assetsDir / "sprites");
    auto& uiRoot = UiRoot("UndestructableUiRoot", UNDESTRUCTABLE_UI_SORTING_ORDER);
    auto& loadingScreen = BootTemplates::BuildLoadingScreen(uiRoot, *theme);
    auto* enterPoint = Engine::GameObject::Create("EnterPoint")->AddComponent<Framework::EnterPoint>();
    enterPoint->mainSceneName = MAIN_SCENE;
    enterPoint->undestructableUiRoot = &Engine::UI::RectTransform::Of(uiRoot);
    enterPoint->loadingScreen = &loadingScreen;
    enterPoint->handOver = handOver;
    BuildDeveloperTools();
  });

  Engine::SceneManager::RegisterScene(MAIN_SCENE, [assetsDir, apiHosts, theme](Engine::Scene) {
    auto* view = Engine::GameObject::Create("MainSceneView")->AddComponent<Framework::MainSceneView>();
    try {
      view->contentStorage = ContentStorage::Load(assetsDir, ScreenTemplates(*theme), apiHosts);
      // Before the first client exists: the API clients are made after this scene's checks.
      Framework::Networking::HttpClientOptions::Defaults().extraCaBundle =
          view->contentStorage->Settings().NetworkSettings().extraCaBundle;
    } catch (const SettingsAssetError& ex) {
      // The root then stops start-up with its content-storage message.
      Debug::LogError(ex.what());
    }
    auto& uiRoot = UiRoot("UiRoot", 0);
    view->uiRoot = &Engine::UI::RectTransform::Of(uiRoot);
  });
}

}  // namespace Vornek::Quintar::UI::AppScenes
