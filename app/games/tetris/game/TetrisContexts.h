// What the editor sets in the game scene: the scene's references and the game's assets
// (its tuning, levels, sounds, sprites and trail colours).
#pragma once

#include <string>
#include <vector>

#include "app/games/host/LevelView.h"
#include "app/games/tetris/core/TetrisRules.h"
#include "app/profile/settings/SoundsContent.h"
#include "engine/camera/Camera.h"
#include "engine/transform/Transform.h"
#include "framework/ui/popups/PopupScreenView.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::Tetris {
class LevelUIView;
class MobileInput;
class PlayFieldView;
}  // namespace Vornek::Quintar::Tetris

namespace Vornek::Quintar::TetrisEngine {

struct TetrisData {
  std::vector<LevelData> levelsData;   // element 0 is the first level
  std::vector<Engine::Color> levelColors;
};

struct SoundsContent {
  AudioClip figureSetSound;
  std::vector<AudioClip> figureSetSwipeSounds;
  std::vector<AudioClip> linesExplosionSounds;  // by rows cleared - 1
  AudioClip holdFigureSound;
};

struct SceneContext {
  Engine::ComponentHandle<Games::LevelView> levelView;
  Engine::ComponentHandle<Tetris::LevelUIView> levelUIView;
  Engine::ComponentHandle<Framework::UI::PopupScreenView> complementPopups;
  Engine::ComponentHandle<Framework::UI::PopupScreenView> deathPopups;
  Engine::ComponentHandle<Tetris::MobileInput> mobileInput;
  Engine::ComponentHandle<Engine::Camera> camera;
  Engine::GameObjectHandle tetriminoRoot;
  Engine::ComponentHandle<Tetris::PlayFieldView> playFieldView;
};

struct AssetsContext {
  Framework::ViewTemplate tetriminoBlockAsset;  // carries a TetriminoBlockView
  Framework::ViewTemplate tetriminoViewAsset;   // carries a TetriminoView
  std::vector<std::string> blocks;              // block sprites
  std::string previewBlock;                     // the ghost's sprite
  std::vector<TrailColor> startColors;
  std::vector<TrailColor> endColors;
  TetrisData data;
  TetrisSettings settings;
  SoundsContent soundsContent;
  AudioClip deathTextSound;
};

}  // namespace Vornek::Quintar::TetrisEngine
