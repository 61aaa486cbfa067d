// The side-scroller's composition: the entry point the host calls, the scene's and assets'
// records, and the GameEntity that creates the shared state and every piece of the game.
#pragma once

#include <memory>

#include "app/games/host/GameEntryPoint.h"
#include "app/games/ufo_rush/game/Obstacles.h"
#include "app/games/ufo_rush/game/UfoRushHud.h"
#include "app/games/ufo_rush/game/UfoRushPms.h"

namespace Vornek::Quintar::UfoRush {

// Handles to the scene objects the game drives. They don't own anything, and Get() can give null,
// so the views and presenters test the result before each use.
struct SceneContext {
  Engine::ComponentHandle<UfoView> ufoView;
  Engine::ComponentHandle<Background> background;
  Engine::ComponentHandle<LevelGenerator> levelGenerator;
  Engine::ComponentHandle<InputScreenView> inputScreen;
  Engine::ComponentHandle<UfoRushGamePlayScreenView> ufoRushGamePlayScreen;
  Engine::ComponentHandle<Framework::UI::PopupScreenView> deathPopups;
  Engine::GameObjectHandle startFlyHint;
  Engine::ComponentHandle<FlyTutorialView> flyTutorial;
};

// The tuning data and sounds for a round. The struct is passed by value, so the lists in it are
// copied along with it, while obstacleSeasonsData is shared and read-only.
struct AssetsContext {
  StagesData stagesData;
  ScoreBonusData scoreBonusData;
  std::shared_ptr<const ObstacleSeasonsData> obstacleSeasonsData;
  SoundsContent soundsContent;
  FlyTutorialData flyTutorialData;
};

class GameEntity : public Framework::BaseDisposable {
 public:
  // What the host supplies. gameScore is read-only here: points are added by raising
  // addScoreEvent.
  struct Ctx {
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> gameStartedTrigger;
    std::shared_ptr<Trigger> gameFinishTrigger;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> gameScore;
    std::shared_ptr<Event<uint32_t>> addScoreEvent;
    ReadOnly<bool> gamePaused;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> onExitGame;
    std::shared_ptr<Event<Haptics::HapticTypes>> callHaptic;
    std::shared_ptr<Event<Sounds::PlaySoundData>> playSound;
    std::shared_ptr<Event<Sounds::StopSoundData>> stopSound;
    ReadOnly<Data::TutorialStep> tutorialStep;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
    SceneContext sceneContext;
    AssetsContext assetsContext;
  };
  // Takes the context by value, so the entity gets its own copy of both records and of the shared
  // pointers.
  static std::shared_ptr<GameEntity> Create(Ctx ctx);

  // For tests and the look check.
  const Property<GameState>& State() const { return _gameState; }
  // Zero-based: the stage panel shows the value plus one. Like the accessors around it, this
  // returns the live shared property rather than a snapshot, so a caller can subscribe to it and
  // could also write to it.
  const Property<int32_t>& CurrentStage() const { return _currentStage; }
  const Property<bool>& IsAlive() const { return _isAlive; }
  const Property<ObstacleType>& LastObstacleType() const { return _lastObstacleType; }
  const Property<uint32_t>& DiamondPatternsCollected() const { return _diamondPatternsCollected; }
  // A trigger that can be fired as well as observed, so a test can tap by calling Notify on it
  // without a pointer event.
  const std::shared_ptr<Trigger>& OnTap() const { return _onTap; }

 private:
  Property<GameState> _gameState;
  Property<int32_t> _currentStage;
  Property<bool> _isAlive;
  Property<ObstacleType> _lastObstacleType;
  Property<uint32_t> _diamondPatternsCollected;
  std::shared_ptr<Trigger> _onTap;
};

class EntryPoint : public Games::GameEntryPoint {
 public:
  SceneContext sceneContext;
  AssetsContext assetsContext;

  // Overrides the host's hook, and Ctx here is the type inherited from GameEntryPoint, not
  // GameEntity::Ctx.
  void SetCtx(Ctx ctx) override;
  const std::shared_ptr<GameEntity>& Game() const { return _game; }

 protected:
  void OnCreated() override {
    // The base class must still get its own creation step, because this override replaces it.
    GameEntryPoint::OnCreated();
    ReleaseOnDestroy(_game);
  }

 private:
  // The entry point's reference to the running game, registered in OnCreated to be released with
  // the component.
  std::shared_ptr<GameEntity> _game;
};

}  // namespace Vornek::Quintar::UfoRush
