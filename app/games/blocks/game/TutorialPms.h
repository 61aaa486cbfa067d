// The scripted first game's rules (its composition is TutorialLogicEntity): the field set
// before each wave, the one figure of each wave in slot 1, the placement that takes it only
// at the scripted origin in the first two waves, and the pointing hand of those waves.
#pragma once

#include <memory>
#include <vector>

#include "app/games/blocks/core/RandomSource.h"
#include "app/games/blocks/game/BlocksMembers.h"
#include "app/games/host/GameDelays.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Blocks {

// 0.1 s of game time after each wave number (the current one first) the wave's scripted
// cells take their blocks (model and view). A scripted id without a block config:
// BlocksConfigError, nothing changed.
class TutorialFieldPm : public Framework::BaseDisposable {
 public:
  static constexpr double SET_DELAY = 0.1;

  struct Ctx {
    std::shared_ptr<Field> field;
    Engine::ComponentHandle<FieldView> fieldView;
    std::shared_ptr<ReadOnlyProperty<int32_t>> currentWave;
    std::shared_ptr<const GameConfig> gameConfig;
  };

  static std::shared_ptr<TutorialFieldPm> Create(Ctx ctx);
  void SetWaveBlocks(int wave);

 private:
  explicit TutorialFieldPm(Ctx ctx) : _ctx(std::move(ctx)) {}

  Ctx _ctx;
  std::shared_ptr<Games::GameDelays> _delays;
};

// One figure a wave, in slot 1, no bonus: the first at once, each later one when asked.
class TutorialWavesPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<ReadOnlyProperty<int32_t>> currentWave;
    std::shared_ptr<Event<FigureDataPtr, int>> onSpawnNewFigure;
    std::shared_ptr<ReadOnlyTrigger> onSpawnNewWaveCalled;
    TuningPtr remoteConfig;
    std::shared_ptr<const GameConfig> gameConfig;
    std::shared_ptr<RandomSource> random;
  };

  static std::shared_ptr<TutorialWavesPm> Create(Ctx ctx);
  // Content that cannot give the wave's figure is logged and the wave is not handed out.
  void SpawnFigures();

 private:
  explicit TutorialWavesPm(Ctx ctx) : _ctx(std::move(ctx)) {}

  Ctx _ctx;
};

// Takes a drop of the wave's figure where it fits and, in waves 0 and 1, only with its
// origin on the scripted cell (3, 3): the blocks go in, the place points are added, a light
// haptic and onPlaceFigureSuccess true. Any other drop raises onPlaceFigureSuccess false.
class TutorialFigurePlacePm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<Event<uint32_t>> addScoreEvent;
    std::shared_ptr<CallHapticEvent> callHaptic;
    std::shared_ptr<Field> field;
    Engine::ComponentHandle<FieldView> fieldView;
    std::shared_ptr<ReadOnlyProperty<int32_t>> currentWave;
    std::shared_ptr<ReadOnlyEvent<FigureViewHandle, Engine::Vector3>> onPlaceFigure;
    std::shared_ptr<FigurePlacedEvent> onPlaceFigureSuccess;
    std::vector<BlockConfig> blockConfigs;
  };

  static std::shared_ptr<TutorialFigurePlacePm> Create(Ctx ctx);
  void OnPlaceFigure(const FigureViewHandle& figureView);

 private:
  explicit TutorialFigurePlacePm(Ctx ctx) : _ctx(std::move(ctx)) {}

  Ctx _ctx;
};

// The hand that points at the figure: shown at the start, hidden while a figure is held in
// the hand's waves, shown again after a refused drop in those waves (and after the first
// wave's accepted one); hidden for good when the tutorial ends.
class TutorialHandPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<ReadOnlyProperty<int32_t>> currentWave;
    std::shared_ptr<ReadOnlyEvent<FigureViewHandle, Engine::Vector3>> onTakeFigure;
    std::shared_ptr<ReadOnlyEvent<FigureViewHandle, bool>> onPlaceFigureSuccess;
    int wavesWithTutorialHand = 0;
    Engine::GameObjectHandle tutorialHandView;
  };

  static std::shared_ptr<TutorialHandPm> Create(Ctx ctx);

 protected:
  void OnDispose() override;

 private:
  explicit TutorialHandPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Show(bool shown);
  int Wave() const { return _ctx.currentWave ? _ctx.currentWave->Value() : 0; }

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Blocks
