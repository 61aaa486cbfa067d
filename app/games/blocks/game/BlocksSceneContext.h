// What the Blocks scene hands its entry point: the scene's objects (SceneContext) and the
// game's assets (AssetsContext), as the scene's builder sets them.
#pragma once

#include <memory>
#include <string>

#include "app/games/blocks/core/GameConfig.h"
#include "app/games/blocks/view/BlocksViewTypes.h"
#include "app/games/blocks/view/ComboScreenView.h"
#include "app/games/blocks/view/DoublePopupScreenView.h"
#include "app/games/blocks/view/FieldView.h"
#include "app/games/blocks/view/FigurePanelView.h"
#include "app/games/blocks/view/PopUpAnimationView.h"
#include "app/games/blocks/view/TutorialScreenView.h"
#include "engine/camera/Camera.h"
#include "framework/ui/popups/PopupScreenView.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::Blocks {

struct SceneContext {
  Engine::ComponentHandle<Engine::Camera> camera;
  Engine::GameObjectHandle canvas;  // the UI root of the game's own screens
  Engine::ComponentHandle<FieldView> fieldView;
  Engine::ComponentHandle<FigurePanelView> figurePanelView;
  Engine::GameObjectHandle destroyedBlocksRoot;
  Framework::ViewTemplate destroyedBlockTemplate;  // its root carries a DestroyedBlockView
  Engine::ComponentHandle<ComboScreenView> comboScreenView;
  Engine::ComponentHandle<TutorialScreenView> tutorialScreenView;
  Engine::ComponentHandle<Framework::UI::PopupScreenView> deathPopupScreen;
  Engine::ComponentHandle<DoublePopupScreenView> comboPopupScreenView;
  Engine::ComponentHandle<DoublePopupScreenView> scorePopupScreenView;
  Engine::ComponentHandle<DoublePopupScreenView> moreScorePopupScreenView;
  Engine::ComponentHandle<PopUpAnimationScreenView> popUpAnimationScreenView;  // the field clear's messages
  Framework::ViewTemplate clearFieldAnimationView;  // its root carries a ClearFieldAnimationView
  Engine::GameObjectHandle tutorialView;            // the tutorial's pointing hand
  Engine::GameObjectHandle timerPanel;
  Engine::GameObjectHandle pauseButton;
};

struct AssetsContext {
  SoundsContent soundsContent;
  std::string defaultRemoteConfigName;  // not read: the tuning always comes with the request
  std::shared_ptr<const GameConfig> gameConfig;
  Framework::ViewTemplate rocket;
  Framework::ViewTemplate ufo;
  Framework::ViewTemplate explosion;
};

}  // namespace Vornek::Quintar::Blocks
