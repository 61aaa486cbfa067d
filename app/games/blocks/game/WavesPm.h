// Hands out the waves: the first at construction (the panel and the game flow subscribe to
// the spawn events before it exists), each later one on onSpawnNewWaveCalled, numbered by
// currentWave. A wave's bonus is announced before its figures, the figures by slot 0, 1, 2.
// The rules are the model's (WaveSpawner); content or tuning that cannot fill a wave is
// logged and the wave is not handed out.
#pragma once

#include <memory>

#include "app/games/blocks/core/RandomSource.h"
#include "app/games/blocks/core/WaveSpawner.h"
#include "app/games/blocks/game/BlocksMembers.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Blocks {

class WavesPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<ReadOnlyProperty<GameState>> gameState;  // carried, not read
    std::shared_ptr<const Field> field;
    std::shared_ptr<ReadOnlyProperty<int32_t>> currentWave;
    std::shared_ptr<Event<FigureDataPtr, int>> onSpawnNewFigure;
    std::shared_ptr<Event<BonusDataPtr, int>> onSpawnNewBonus;
    std::shared_ptr<ReadOnlyTrigger> onSpawnNewWaveCalled;
    TuningPtr remoteConfig;
    std::shared_ptr<const GameConfig> gameConfig;  // block, figure and bonus configs
    std::shared_ptr<RandomSource> random;
  };

  static std::shared_ptr<WavesPm> Create(Ctx ctx);

  void SpawnFigures();

 private:
  explicit WavesPm(Ctx ctx);

  Ctx _ctx;
  WaveSpawner _spawner;
};

}  // namespace Vornek::Quintar::Blocks
