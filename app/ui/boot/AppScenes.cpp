#include "app/ui/boot/AppScenes.h"

#include "app/profile/settings/ContentStorage.h"
#include "app/profile/settings/SettingsAssets.h"
#include "app/ui/boot/QuintarRootHandOver.h"
#include "app/ui/boot/ScreenTemplates.h"
#include "app/ui/boot/UiBuild.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Debug.h"
#include "framework/startup/EnterPoint.h"
#include "framework/startup/MainSceneView.h"

namespace Vornek::Quintar::UI::AppScenes {

std::filesystem::path DefaultAssetsDir() { return QUINTAR_ASSETS_DIR; }

void Register(const std::filesystem::path& assetsDir, std::shared_ptr<Framework::IRootHandOver> handOver,
              std::optional<NetworkSettings::ApiHosts> apiHosts) {
  if (!handOver) handOver = std::make_shared<QuintarRootHandOver>();

  Engine::SceneManager::RegisterScene(BOOT_SCENE, [handOver](Engine::Scene) {
    auto& uiRoot = UiBuild::FullScreen("UndestructableUiRoot", nullptr);
    uiRoot.AddComponent<Engine::UI::Canvas>();
    auto& loadingScreen = ScreenTemplates::BuildLoadingScreen(uiRoot);
    auto* enterPoint = Engine::GameObject::Create("EnterPoint")->AddComponent<Framework::EnterPoint>();
    enterPoint->mainSceneName = MAIN_SCENE;
    enterPoint->undestructableUiRoot = &Engine::UI::RectTransform::Of(uiRoot);
    enterPoint->loadingScreen = &loadingScreen;
    enterPoint->handOver = handOver;
  });

  Engine::SceneManager::RegisterScene(MAIN_SCENE, [assetsDir, apiHosts](Engine::Scene) {
    auto* view = Engine::GameObject::Create("MainSceneView")->AddComponent<Framework::MainSceneView>();
    try {
      view->contentStorage = ContentStorage::Load(assetsDir, ScreenTemplates::Build(), apiHosts);
    } catch (const SettingsAssetError& ex) {
      // The root then stops start-up with its content-storage message.
      Debug::LogError(ex.what());
    }
    auto& uiRoot = UiBuild::FullScreen("UiRoot", nullptr);
    uiRoot.AddComponent<Engine::UI::Canvas>();
    view->uiRoot = &Engine::UI::RectTransform::Of(uiRoot);
  });
}

}  // namespace Vornek::Quintar::UI::AppScenes
