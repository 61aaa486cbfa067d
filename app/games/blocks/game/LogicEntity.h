// The rules of a normal Blocks game, created in this order and owned together: the figure
// preview, the placement, the line clearing, the waves, the rocket, ufo and bomb bonuses
// and the field clear. The tutorial
// game runs its own set first and gives way to one of these in the middle of the game.
#pragma once

#include <memory>

#include "app/games/blocks/core/RandomSource.h"
#include "app/games/blocks/game/BlocksMembers.h"
#include "app/games/blocks/game/BlocksSceneContext.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Blocks {

class FigurePreviewPm;
class FigureLineDestructionPm;

class LogicEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<Event<float>> addTime;  // the host's timerAddTime
    std::shared_ptr<Event<uint32_t>> addScoreEvent;
    std::shared_ptr<ReadOnlyProperty<bool>> gamePaused;
    std::shared_ptr<PlaySoundEvent> playSound;
    BlocksMembers members;  // callHaptic there is the game's queued one
    TuningPtr remoteConfig;
    SceneContext sceneContext;
    AssetsContext assetsContext;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
    std::shared_ptr<RandomSource> random;  // the game's rule draws
  };

  static std::shared_ptr<LogicEntity> Create(Ctx ctx);

  // The preview and the line clearing, which the tutorial's rules use as they are.
  static std::shared_ptr<FigurePreviewPm> CreateFigurePreviewPm(const Ctx& ctx);
  static std::shared_ptr<FigureLineDestructionPm> CreateFigureLineDestructionPm(const Ctx& ctx);

 private:
  LogicEntity() = default;
  void Build(const Ctx& ctx);
};

}  // namespace Vornek::Quintar::Blocks
