// The whole Match3 game, built from the scene's objects and the tuning: every event of the
// rules' context, the rules (Match3LogicPm), the grid made under the level, its views'
// animations, the sounds, the hand hint and the pop-ups (points, praise for many matches,
// the reshuffle, time up). The host starts it through the level (state Action) and the
// time-up pop-up finishes it. Disposing it disposes all of it.
#pragma once

#include <memory>

#include "app/games/host/HapticsQueuePm.h"
#include "app/games/match3/game/Match3LogicPm.h"
#include "app/games/match3/game/Match3Tuning.h"
#include "app/games/match3/game/Match3TutorialScreen.h"
#include "app/games/match3/game/TileFieldView.h"
#include "engine/camera/Camera.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/popups/PopupScreenView.h"

namespace Vornek::Quintar::Match3 {

// What the scene's builder sets.
struct SceneContext {
  Engine::ComponentHandle<Games::LevelView> levelView;
  Engine::ComponentHandle<Match3TutorialScreen> tutorialScreen;
  SoundsContent soundsContent;
  AudioClip deathTextSound;
  Framework::ViewTemplate tileFieldViewAsset;  // its root carries a TileFieldView
  Framework::ViewTemplate tileViewAsset;       // its root carries a TileView
  Engine::ComponentHandle<Engine::Camera> camera;
  Engine::ComponentHandle<Framework::UI::PopupScreenView> deathPopupScreen;
  Engine::ComponentHandle<Framework::UI::PopupScreenView> complementPopupScreen;
};

class Match3GameEntity : public Framework::BaseDisposable {
 public:
  static constexpr const char* RESHUFFLE_MESSAGE = "NO MOVES. RESHUFFLE!";
  static constexpr const char* TIME_IS_UP_MESSAGE = "TIME IS UP!";

  // Throws (disposing what it built) when the scene lacks its level, grid or camera.
  static std::shared_ptr<Match3GameEntity> Create(SceneContext scene, Match3Tuning tuning, uint64_t seed);

  const Match3LogicPm& Rules() const { return *_logicPm; }
  Match3LogicPm& MutableRules() { return *_logicPm; }
  TileFieldView* FieldView() const { return _fieldView.Get(); }
  Engine::Camera* Camera() const { return _scene.camera.Get(); }
  Games::LevelView* Level() const { return _scene.levelView.Get(); }
  const Property<GameState>& State() const { return *_gameState; }

 private:
  Match3GameEntity(SceneContext scene, Match3Tuning tuning) : _scene(std::move(scene)), _tuning(std::move(tuning)) {}
  void Build(uint64_t seed);
  void FrameField() const;
  void ShowComplement(Engine::Vector2 screenPoint, const std::string& text) const;
  Engine::Vector2 ScreenCentre() const;
  Engine::Vector2 ScreenPointOf(Engine::Vector3 world) const;

  SceneContext _scene;
  Match3Tuning _tuning;
  std::shared_ptr<Property<GameState>> _gameState;
  std::shared_ptr<Match3LogicPm> _logicPm;
  Engine::ComponentHandle<TileFieldView> _fieldView;
};

}  // namespace Vornek::Quintar::Match3
