/*
 * Composes the rules of a normal game by handing each one its slice of the same context. No rule
 * is given a pointer to another: they meet only through the shared events, properties and field in
 * BlocksMembers, with time, score and sound requests going out through the host's events. Each
 * object is passed to AddUnsafe as soon as it is created, so the entity is what holds it. The two
 * public factories keep no state here, so another composition can use them with its own owner.
 */
#include "app/games/blocks/game/LogicEntity.h"

#include "app/games/blocks/game/BonusPm.h"
#include "app/games/blocks/game/ClearFieldPm.h"
#include "app/games/blocks/game/FigureLineDestructionPm.h"
#include "app/games/blocks/game/FigurePlacePm.h"
#include "app/games/blocks/game/FigurePreviewPm.h"
#include "app/games/blocks/game/WavesPm.h"

namespace Vornek::Quintar::Blocks {

// The constructor is private, so std::make_shared could not call it. Build adds the children only
// once a shared_ptr owns the entity.
std::shared_ptr<LogicEntity> LogicEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<LogicEntity>(new LogicEntity());
  entity->Build(ctx);
  return entity;
}

std::shared_ptr<FigurePreviewPm> LogicEntity::CreateFigurePreviewPm(const Ctx& ctx) {
  const BlocksMembers& m = ctx.members;
  return FigurePreviewPm::Create({m.field, m.fieldView, m.onTakeFigure, m.onDragFigure, m.onPlaceFigure,
                                  ctx.assetsContext.gameConfig->blockConfigs});
}

// The values are positional and must stay in the field order of the receiving Ctx. The result
// belongs to the caller, which has to keep it.
std::shared_ptr<FigureLineDestructionPm> LogicEntity::CreateFigureLineDestructionPm(const Ctx& ctx) {
  const BlocksMembers& m = ctx.members;
  return FigureLineDestructionPm::Create(
      {m.gameState, ctx.addTime, ctx.addScoreEvent, m.callHaptic, ctx.playSound, m.showAddScoreEvent, m.field,
       m.fieldView, m.onPlaceFigureSuccess, m.comboActive, m.comboSeries, m.comboModificator, m.onIncreaseCombo,
       m.onSkipCombo, DebrisSource{ctx.sceneContext.destroyedBlocksRoot, ctx.sceneContext.destroyedBlockTemplate},
       ctx.sceneContext.camera, ctx.assetsContext.soundsContent, ctx.assetsContext.gameConfig->blockConfigs,
       ctx.remoteConfig});
}

// The asset and tuning pointers are needed from the start: gameConfig is dereferenced here, and
// the waves dereference remoteConfig while they are constructed.
void LogicEntity::Build(const Ctx& ctx) {
  const BlocksMembers& m = ctx.members;
  const auto& content = ctx.assetsContext.gameConfig;
  AddUnsafe(CreateFigurePreviewPm(ctx));
  AddUnsafe(FigurePlacePm::Create({ctx.addScoreEvent, m.callHaptic, ctx.playSound, m.field, m.fieldView, m.onPlaceFigure,
                                   m.onPlaceFigureSuccess, ctx.assetsContext.soundsContent, content->blockConfigs}));
  AddUnsafe(CreateFigureLineDestructionPm(ctx));
  // Create raises the first wave's spawn events before it returns, so a listener subscribed after
  // this point misses that wave.
  AddUnsafe(WavesPm::Create({m.gameState, m.field, m.currentWave, m.onSpawnNewFigure, m.onSpawnNewBonus,
                             m.onSpawnNewWaveCalled, ctx.remoteConfig, content, ctx.random}));
  const auto& sounds = ctx.assetsContext.soundsContent;
  // Holds what the three bonuses share; the two empty entries are the effect and the sound, which
  // differ for each.
  const BonusPm::Ctx bonus{ctx.addTime,
                           ctx.addScoreEvent,
                           m.callHaptic,
                           ctx.playSound,
                           m.showAddScoreEvent,
                           m.field,
                           m.fieldView,
                           m.onTakeBonus,
                           m.onDragBonus,
                           m.onPlaceBonus,
                           m.onPlaceBonusSuccess,
                           m.comboActive,
                           m.comboSeries,
                           m.comboModificator,
                           m.onIncreaseCombo,
                           m.onSkipCombo,
                           DebrisSource{ctx.sceneContext.destroyedBlocksRoot, ctx.sceneContext.destroyedBlockTemplate},
                           ctx.sceneContext.camera,
                           BonusType::Bomb,
                           {},
                           {},
                           content->blockConfigs,
                           content->bonusConfigs,
                           ctx.remoteConfig};
  // Works on a copy, so one bonus's effect and sound do not leak into the next.
  auto with = [&bonus](const Framework::ViewTemplate& effect, const AudioClip& sound) {
    BonusPm::Ctx c = bonus;
    c.effectAsset = effect;
    c.activationSound = sound;
    return c;
  };
  AddUnsafe(RocketBonusPm::Create(with(ctx.assetsContext.rocket, sounds.boosterRocket)));
  AddUnsafe(UfoBonusPm::Create(with(ctx.assetsContext.ufo, sounds.boosterWeight)));
  AddUnsafe(BombBonusPm::Create(with(ctx.assetsContext.explosion, sounds.boosterBomb)));
  // GamePm's context has a clearFieldWithAnimationCommand too: through it the game flow can have
  // the field cleared instead of ending the game.
  AddUnsafe(ClearFieldPm::Create(
      {ctx.remoteConfig, ctx.sceneContext.popUpAnimationScreenView, ctx.sceneContext.clearFieldAnimationView,
       ctx.sceneContext.canvas, ctx.gamePaused, m.gameState, content->blockConfigs, m.field, m.fieldView,
       m.inputAllowed, m.onResetCombo, m.onClearFieldDoneTrigger, m.clearFieldWithAnimationCommand, ctx.analytics}));
}

}  // namespace Vornek::Quintar::Blocks
