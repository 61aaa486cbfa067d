/*
 * Runs the scripted first game on the same members and scene the normal rules get, swapping in its
 * own field, wave and placement rules and reusing the normal preview and line clearing. The wave
 * number drives it: the scripted rules read it, and once it reaches the wave count the end screen
 * is requested with a callback. That callback leads to FinishTutorial, the last thing the entity
 * does.
 */
#include "app/games/blocks/game/TutorialLogicEntity.h"

#include "app/games/blocks/game/FigureLineDestructionPm.h"
#include "app/games/blocks/game/FigurePreviewPm.h"
#include "app/games/blocks/game/TutorialPms.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Blocks {

std::shared_ptr<TutorialLogicEntity> TutorialLogicEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<TutorialLogicEntity>(new TutorialLogicEntity(std::move(ctx)));
  entity->Build();
  return entity;
}

void TutorialLogicEntity::ShowGameControls(bool shown) {
  const auto& scene = _ctx.logic.sceneContext;
  if (auto* panel = scene.timerPanel.Get()) panel->SetActive(shown);
  if (auto* button = scene.pauseButton.Get()) button->SetActive(shown);
}

void TutorialLogicEntity::Build() {
  const LogicEntity::Ctx& ctx = _ctx.logic;
  const BlocksMembers& m = ctx.members;
  const auto& content = ctx.assetsContext.gameConfig;
  // Must exist before the wave subscription below, whose handler uses it.
  _delays = AddUnsafe(std::make_shared<Games::GameDelays>());
  if (auto* hand = ctx.sceneContext.tutorialView.Get()) hand->SetActive(true);
  ShowGameControls(false);

  // `this` in the entity's own subscriptions, interval and delays, which its disposal ends first.
  AddUnsafe(::Rx::Observable::Interval(Engine::TimeKind::Game, 1)->Subscribe([this](const uint64_t&) {
    if (_ctx.logic.addTime) _ctx.logic.addTime->Notify(1);
  }));
  if (auto& w = m.currentWave)
    AddUnsafe(w->Subscribe([this](const int32_t& wave) {
      // Waves count from 0, so the value 3 means that waves 0, 1 and 2 are over.
      if (wave != TUTORIAL_WAVES) return;
      _delays->After(SCREEN_DELAY, [this] {
        // The screen keeps this callback for an unknown time, so it holds the entity weakly: a
        // late press after disposal does nothing.
        std::weak_ptr<TutorialLogicEntity> weak = std::static_pointer_cast<TutorialLogicEntity>(shared_from_this());
        if (auto& e = _ctx.logic.members.showTutorialScreenEvent)
          e->Notify([weak] {
            if (auto self = weak.lock(); self && !self->IsDisposed()) self->FinishTutorial();
          });
      });
    }));

  AddUnsafe(TutorialFieldPm::Create({m.field, m.fieldView, m.currentWave, content}));
  AddUnsafe(TutorialWavesPm::Create(
      {m.currentWave, m.onSpawnNewFigure, m.onSpawnNewWaveCalled, ctx.remoteConfig, content, ctx.random}));
  AddUnsafe(TutorialFigurePlacePm::Create({ctx.addScoreEvent, m.callHaptic, m.field, m.fieldView, m.currentWave,
                                           m.onPlaceFigure, m.onPlaceFigureSuccess, content->blockConfigs}));
  AddUnsafe(TutorialHandPm::Create({m.currentWave, m.onTakeFigure, m.onPlaceFigureSuccess, TUTORIAL_WAVES_WITH_HAND,
                                    ctx.sceneContext.tutorialView}));
  AddUnsafe(LogicEntity::CreateFigurePreviewPm(ctx));
  AddUnsafe(LogicEntity::CreateFigureLineDestructionPm(ctx));
}

// Nothing may touch the members after the switch, so the report and the controls come first. The
// callback's `self` keeps the object alive until this returns.
void TutorialLogicEntity::FinishTutorial() {
  if (_ctx.logic.analytics) _ctx.logic.analytics->TutorialStep(TIMER_STEP);
  ShowGameControls(true);
  // Disposes this entity: the callable is moved out first.
  if (auto switchToLogic = std::move(_ctx.switchToLogicEntity)) switchToLogic();
}

}  // namespace Vornek::Quintar::Blocks
