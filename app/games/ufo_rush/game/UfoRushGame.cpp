/*
 * Assembles one game: GameEntity::Create makes the shared state, passes it to the logic objects
 * and then connects the scene's views to the same state. The parts meet through the properties,
 * events and triggers in their contexts, so state has to exist before anything that receives it.
 * State, logic objects and the subscriptions made here are registered with the entity, and
 * EntryPoint ties the entity to its own game object. Scene views are optional and are skipped when
 * their handle is empty.
 */
#include "app/games/ufo_rush/game/UfoRushGame.h"

#include "engine/transform/Transform.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UfoRush {

std::shared_ptr<GameEntity> GameEntity::Create(Ctx ctx) {
  auto entity = std::make_shared<GameEntity>();
  auto& e = *entity;
  // Registers a value with the entity and hands it back, so it can be made, owned and stored in
  // one expression.
  auto own = [&e](auto value) { return e.AddUnsafe(std::move(value)); };
  // 1. The shared state.
  e._gameState = own(std::make_shared<::Rx::ReactiveProperty<GameState>>(GameState::Start));
  // Stage 0 already allows obstacle templates whose requiredStage is 0.
  e._currentStage = own(std::make_shared<::Rx::ReactiveProperty<int32_t>>(0));
  // Values needed only for wiring stay local; their registration with the entity keeps them alive
  // after Create returns.
  auto currentStageProgress = own(std::make_shared<::Rx::ReactiveProperty<float>>(0.0f));
  // Requests to show a message go in here, from the stages and the coin patterns; onShowMessage
  // carries the queue's output to the HUD.
  auto onShowMessageCalled = own(std::make_shared<Event<std::string>>());
  auto onShowMessage = own(std::make_shared<Event<std::string>>());
  e._onTap = own(std::make_shared<Trigger>());
  e._isAlive = own(std::make_shared<::Rx::ReactiveProperty<bool>>(false));
  auto playerSpeedMultiplier = own(std::make_shared<::Rx::ReactiveProperty<float>>(1.0f));
  auto onUfoCollisionWithCoin = own(std::make_shared<Event<Engine::ComponentHandle<CoinView>>>());
  auto onObstacleCreated = own(std::make_shared<Event<Engine::ComponentHandle<Obstacle>>>());
  auto diamondsCollected = own(std::make_shared<::Rx::ReactiveProperty<uint32_t>>(0u));
  e._diamondPatternsCollected = own(std::make_shared<::Rx::ReactiveProperty<uint32_t>>(0u));
  e._lastObstacleType = own(std::make_shared<::Rx::ReactiveProperty<ObstacleType>>(ObstacleType::NoObstacle));
  auto tapCount = own(std::make_shared<::Rx::ReactiveProperty<int32_t>>(0));
  // Shared by the score bonus, the fly tutorial, the hint view and the analytics step below, so
  // they all follow one flag.
  auto isFlyTutorialActive = own(std::make_shared<::Rx::ReactiveProperty<bool>>(false));
  auto tutorialDiamondCollected = own(std::make_shared<Trigger>());
  const auto& scene = ctx.sceneContext;
  const auto& assets = ctx.assetsContext;

  // 2. The flow and its score sources.
  own(GamePm::Create({ctx.gameStartedTrigger, ctx.gameFinishTrigger, ctx.gameScore, ctx.addScoreEvent, ctx.onExitGame,
                      ctx.callHaptic, ctx.playSound, ctx.stopSound, e._gameState, e._isAlive, ctx.tutorialStep,
                      assets.scoreBonusData, assets.soundsContent, scene.deathPopups}));
  own(ScoreBonusPm::Create({e._gameState, ctx.gamePaused, isFlyTutorialActive, ctx.addScoreEvent, assets.scoreBonusData}));
  own(StagesPm::Create({ctx.gameScore, e._currentStage, currentStageProgress, onShowMessageCalled,
                        playerSpeedMultiplier, assets.stagesData}));
  own(AnalyticsPm::Create({e._gameState, ctx.gameScore, ctx.gamePaused, ctx.onExitGame, tapCount, e._currentStage,
                           diamondsCollected, e._diamondPatternsCollected, e._lastObstacleType, ctx.analytics}));
  // Contexts are filled by position, so the order must match the Ctx declaration. These two events
  // have the same type, and swapping them would still compile.
  own(MessagesQueuePm::Create({onShowMessageCalled, onShowMessage}));

  // 3. The player.
  own(UfoEntity::Create({ctx.addScoreEvent, ctx.callHaptic, ctx.playSound, e._gameState, playerSpeedMultiplier,
                         e._onTap, tapCount, e._isAlive, onUfoCollisionWithCoin, diamondsCollected,
                         e._lastObstacleType, tutorialDiamondCollected, scene.ufoView, assets.soundsContent}));

  // 4. Coin patterns and the first game's hint.
  own(CoinsObstacleRewardPm::Create(
      {onUfoCollisionWithCoin, onObstacleCreated, ctx.addScoreEvent, onShowMessageCalled, e._diamondPatternsCollected}));
  // Stays empty without a UFO view; the level generator then builds nothing, since
  // UpdateGeneration returns early.
  Engine::ComponentHandle<Engine::Transform> ufoTransform;
  if (auto* ufo = scene.ufoView.Get()) ufoTransform = &Engine::Transform::Of(ufo->gameObject());
  own(FlyTutorialPm::Create(
      {ctx.gamePaused, ctx.tutorialStep, isFlyTutorialActive, e._onTap, ufoTransform, assets.flyTutorialData}));

  // 5. The scene's views.
  if (auto* background = scene.background.Get()) background->SetCtx(e._gameState);
  // Skipped without season data, because the generator's SetCtx dereferences it.
  if (auto* generator = scene.levelGenerator.Get(); generator && assets.obstacleSeasonsData)
    generator->SetCtx({assets.obstacleSeasonsData, ufoTransform, e._gameState, e._currentStage, onObstacleCreated});
  if (auto* hint = scene.flyTutorial.Get()) hint->SetCtx(isFlyTutorialActive);
  if (auto* input = scene.inputScreen.Get()) input->SetCtx({e._onTap});
  if (auto* hud = scene.ufoRushGamePlayScreen.Get()) {
    hud->SetCtx(e._gameState, ctx.gameScore);
    // The HUD's inner panels are bound separately, as either may be absent.
    if (auto* stage = hud->StagePanel()) stage->SetCtx(e._currentStage, currentStageProgress);
    if (auto* messages = hud->MessagePanel()) messages->SetCtx(onShowMessage);
  }

  // 6. The hint to tap and fly, before the start, until the tutorial is done.
  const bool tutorialDone = ctx.tutorialStep && ctx.tutorialStep->Value() == Data::TutorialStep::COMPLETED;
  // The handler captures this handle by value, since scene refers to ctx, which ends with Create.
  Engine::GameObjectHandle startHint = scene.startFlyHint;
  if (!tutorialDone && startHint)
    own(e._gameState->Subscribe([startHint](const GameState& state) {
      // The hint comes back whenever the state returns to Start. The tutorial step is read just
      // once, in Create, so completing the tutorial during this game does not end the
      // subscription.
      if (auto* hint = startHint.Get()) hint->SetActive(state == GameState::Start);
    }));
  else if (auto* hint = startHint.Get())
    hint->SetActive(false);

  // 7. Tutorial steps.
  if (auto analytics = ctx.analytics) {
    // The handlers hold their own copy of the analytics pointer, so they do not depend on ctx
    // after Create returns.
    if (ctx.gameStartedTrigger) own(ctx.gameStartedTrigger->Subscribe([analytics] { analytics->TutorialStep("game_start"); }));
    own(tutorialDiamondCollected->Subscribe([analytics] { analytics->TutorialStep("core_ufo_diamond_arrow"); }));
    own(isFlyTutorialActive->Subscribe([analytics](const bool& active) {
      // Reports the step when the tutorial switches on and ignores the switch off.
      if (active) analytics->TutorialStep("core_ufo_fail_save");
    }));
  }
  return entity;
}

void EntryPoint::SetCtx(Ctx ctx) {
  // The base class takes its context first, before the game is built from the same values.
  GameEntryPoint::SetCtx(ctx);
  // Joins the context from outside with the scene and asset references of this component; the
  // order again follows the fields of GameEntity::Ctx.
  _game = GameEntity::Create({ctx.gameStartedExternalTrigger, ctx.finishGameTrigger, ctx.gameScore, ctx.addScoreEvent,
                              ctx.gamePaused, ctx.onExitGame, ctx.callHaptic, ctx.playSound, ctx.stopSound,
                              ctx.tutorialStep, ctx.analytics, sceneContext, assetsContext});
  ::Rx::AddTo(_game, gameObject());
}

}  // namespace Vornek::Quintar::UfoRush
