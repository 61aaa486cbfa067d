/*
 * Puts one Blocks game together and swaps its rules when the tutorial game ends. Build creates the
 * shared members first, checks the setup, then creates the parts, which talk to each other through
 * those members' events; the order of subscription therefore decides who reacts first. The rules
 * come last, either the tutorial's or the normal ones, with SwitchToLogicEntity replacing the
 * former by the latter. The entity also turns message events into popups. Parts are registered
 * with the entity, so its disposal ends them.
 */
#include "app/games/blocks/game/BlocksGameEntity.h"

#include <algorithm>

#include "app/games/blocks/config/BlocksRemoteConfigJson.h"
#include "app/games/blocks/core/BlocksErrors.h"
#include "app/games/blocks/core/GameSetupCheck.h"
#include "app/games/blocks/game/AnalyticsPm.h"
#include "app/games/blocks/game/ComboPm.h"
#include "app/games/blocks/game/EngineRandomSource.h"
#include "app/games/blocks/game/FigurePanelEntity.h"
#include "app/games/blocks/game/GamePm.h"
#include "app/games/blocks/game/LogicEntity.h"
#include "app/games/blocks/game/TutorialLogicEntity.h"
#include "app/games/host/HapticsQueuePm.h"
#include "engine/Random.h"
#include "framework/core/Debug.h"

namespace Vornek::Quintar::Blocks {

// Build runs after the shared pointer exists because it may call shared_from_this, which a
// constructor could not do.
std::shared_ptr<BlocksGameEntity> BlocksGameEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<BlocksGameEntity>(new BlocksGameEntity(std::move(ctx)));
  try {
    entity->Build();
  } catch (...) {
    entity->Dispose();  // nothing half-built keeps running
    throw;
  }
  return entity;
}

void BlocksGameEntity::Build() {
  const auto& host = _ctx.host;
  const auto& scene = _ctx.sceneContext;
  const auto& assets = _ctx.assetsContext;
  if (!assets.gameConfig) throw BlocksConfigError("The Blocks scene has no game config");
  // A reference into the asset that _ctx holds, not a copy.
  const GameConfig& content = *assets.gameConfig;

  // 1. The shared members.
  _members.field = std::make_shared<Field>(content.blockConfigs);
  _members.fieldView = scene.fieldView;
  // Hands every shared member to this entity, so they end with the game and not with whichever
  // part used them last.
  _members.ForEach([this](const auto& member) { AddUnsafe(member); });

  // 2. The tuning, and whether it and the content can give a game at all.
  _remoteConfig = std::make_shared<const BlocksRemoteConfigVariant>(ParseRemoteConfig(host.remoteConfigJson.text));
  // Collects all problems into one message, such as "a; b" for two, and stops before any part of
  // the game has been created.
  if (auto problems = CheckGameSetup(content, *_remoteConfig); !problems.empty()) {
    std::string joined;
    for (const auto& problem : problems) joined += (joined.empty() ? "" : "; ") + problem;
    throw BlocksConfigError("The Blocks game cannot start: " + joined);
  }
  // The rules draw from a generator of their own, seeded from the engine's: one seed, one game.
  _random = std::make_shared<EngineRandomSource>(std::make_shared<Engine::Random>(Engine::Random::Current().NextU64()));

  // 3. The game's length, before play begins.
  if (host.overrideGameDurationEvent) host.overrideGameDurationEvent->Notify(_remoteConfig->gameDurationSeconds);

  // 4. Haptics at most one per 10 ms.
  AddUnsafe(Games::HapticsQueuePm::Create({host.callHaptic, _members.callHaptic}));

  // 5. The field's views.
  if (auto* fieldView = scene.fieldView.Get()) fieldView->Init(*_members.field, content.blockConfigs);

  // 6. The panel, subscribed to the spawn events before the waves exist.
  const auto& m = _members;
  // The contexts here are filled by position, so the values must follow the order of the struct's
  // fields. Neighbours of one type, such as currentWave and placedElements in AnalyticsPm::Ctx,
  // could be swapped without a compile error.
  AddUnsafe(FigurePanelEntity::Create({host.gamePaused, m.gameState, m.inputAllowed, m.callHaptic, host.playSound,
                                       m.field, m.onSpawnNewFigure, m.onSpawnNewBonus, m.onTakeFigure, m.onDragFigure,
                                       m.onPlaceFigure, m.onPlaceFigureSuccess, m.onTakeBonus, m.onDragBonus,
                                       m.onPlaceBonus, m.onPlaceBonusSuccess, m.onClearFieldDoneTrigger,
                                       scene.figurePanelView, scene.camera, assets.soundsContent, assets.gameConfig}));

  // 7. The tutorial's end screen.
  if (auto* screen = scene.tutorialScreenView.Get())
    screen->SetCtx({_members.showTutorialScreenEvent, _remoteConfig->gameDurationSeconds});

  // 8. The combo decoration.
  if (auto* combo = scene.comboScreenView.Get()) combo->SetCtx({_members.comboActive});

  // 9. The flow, subscribed to the drops before the rules (it switches to Action first).
  _gamePm = AddUnsafe(GamePm::Create({host.gameOverExternalEvent, host.startGameTrigger, host.finishGameTrigger,
                                      m.gameState, host.stopTimer, m.field, m.fieldView, m.onSpawnNewWaveCalled,
                                      m.currentWave, m.placedElements, m.onSpawnNewFigure, m.onSpawnNewBonus,
                                      m.onPlaceFigureSuccess, m.onPlaceBonusSuccess, _remoteConfig->fieldClearEnabled,
                                      _remoteConfig->fieldClearDuration, m.clearFieldWithAnimationCommand,
                                      m.showGameOverMessage}));

  // 10. The combo lives as long as the game.
  AddUnsafe(ComboPm::Create({m.showComboMessageEvent, m.comboActive, m.comboSeries, m.comboModificator,
                             m.onIncreaseCombo, m.onSkipCombo, m.onResetCombo, _remoteConfig}));

  // 11. The statistics and the onboarding steps of the first placements.
  AddUnsafe(AnalyticsPm::Create({host.gameStats, m.gameState, host.gameScore, host.gameOverTimeLeft, host.tutorialStep,
                                 host.gamePaused, host.onExitGame, m.currentWave, m.placedElements, host.isForceExit,
                                 host.analytics}));

  // 12. The rules: the scripted game first while the player's tutorial asks for it.
  if (host.tutorialStep && host.tutorialStep->Value() == Data::TutorialStep::TUTORIAL_GAME) {
    // The tutorial's callback holds the entity weakly: this entity owns the tutorial, and a strong
    // pointer back would form a cycle that keeps both alive.
    std::weak_ptr<BlocksGameEntity> weak = std::static_pointer_cast<BlocksGameEntity>(shared_from_this());
    _tutorialLogicEntity = AddUnsafe(TutorialLogicEntity::Create({LogicCtx(), [weak] {
                                                                    if (auto self = weak.lock())
                                                                      self->SwitchToLogicEntity();
                                                                  }}));
  } else {
    SwitchToLogicEntity();
  }

  // 13. The messages.
  AddUnsafe(m.showGameOverMessage->Subscribe([this](const std::string& text, const Engine::Vector3& position) {
    ShowGameOverMessage(text, position);
  }));
  // These handlers may hold a bare `this` because the subscriptions belong to the entity and end
  // with it.
  AddUnsafe(m.showAddScoreEvent->Subscribe([this](const uint32_t& points, const std::string& text,
                                                  const Engine::Vector3& position) {
    ShowAddScoreMessage(points, text, position);
  }));
  AddUnsafe(m.showComboMessageEvent->Subscribe([this](const uint32_t& series, const std::string& text,
                                                      const Engine::Vector3& position) {
    ShowComboMessage(series, text, position);
  }));

  // 14. Onboarding: the start of every game until the tutorial is completed.
  if (host.startGameTrigger && host.tutorialStep && host.tutorialStep->Value() != Data::TutorialStep::COMPLETED)
    AddUnsafe(host.startGameTrigger->Subscribe([analytics = host.analytics] {
      // Holds the analytics service itself and not the entity. The tutorial step was tested once,
      // when the game was built.
      if (analytics) analytics->TutorialStep(GAME_START_STEP);
    }));

  // 15. The music.
  if (host.playSound)
    host.playSound->Notify(Sounds::PlaySoundData(assets.soundsContent.background, false, {}, true, BACKGROUND_VOLUME));
}

// Both kinds of rules get the same context. The random source is shared, so the normal rules carry
// on with its sequence after the tutorial and don't restart it.
LogicEntity::Ctx BlocksGameEntity::LogicCtx() const {
  const auto& host = _ctx.host;
  return {host.timerAddTime, host.addScoreEvent, host.gamePaused,    host.playSound, _members,
          _remoteConfig,     _ctx.sceneContext,  _ctx.assetsContext, host.analytics, _random};
}

// Used by Build when there is no tutorial game, and by the tutorial's callback when it ends.
void BlocksGameEntity::SwitchToLogicEntity() {
  // The weak pointer in the callback can still lock while someone holds a disposed entity, and new
  // rules must not start then.
  if (IsDisposed()) return;
  // The old rules go before the new ones are created, so two sets never answer the same drop. The
  // exchange empties the member first, so a nested call would find nothing left to dispose.
  if (auto tutorial = std::exchange(_tutorialLogicEntity, nullptr)) tutorial->Dispose();
  if (auto previous = std::exchange(_logicEntity, nullptr)) previous->Dispose();
  _logicEntity = AddUnsafe(LogicEntity::Create(LogicCtx()));
}

// The position goes to the popup as given, without its z and with no conversion by the camera.
void BlocksGameEntity::ShowGameOverMessage(const std::string& text, Engine::Vector3 position) {
  if (auto* popup = _ctx.sceneContext.deathPopupScreen.Get()) popup->ShowPopup({{position.x, position.y}, text});
}

void BlocksGameEntity::ShowAddScoreMessage(uint32_t points, const std::string& text, Engine::Vector3 position) {
  auto* camera = _ctx.sceneContext.camera.Get();
  auto* fieldView = _ctx.sceneContext.fieldView.Get();
  if (!camera || !fieldView) return;
  // Kept over the field, clear of its edges.
  auto* left = fieldView->BlockAt({1, 0});
  // Columns 1 and 6 bound the message. If column 0 stood at x = 0 with blocks one unit apart, 0.2
  // would move to 1 and 7.3 to 6; y is left alone.
  auto* right = fieldView->BlockAt({6, 0});
  // Clamping needs the left block's x to be no greater than the right one's. If either block is
  // missing, the position stays as it came.
  if (left && right) position.x = std::clamp(position.x, left->WorldPosition().x, right->WorldPosition().x);
  const Engine::Vector3 screen = camera->WorldToScreenPoint({position.x, position.y, 0});
  const std::string first = "+" + std::to_string(points);
  // An empty text selects the plain score popup; otherwise the one with room for a second line is
  // used.
  auto& popup = text.empty() ? _ctx.sceneContext.scorePopupScreenView : _ctx.sceneContext.moreScorePopupScreenView;
  if (auto* view = popup.Get()) view->ShowPopup({{screen.x, screen.y}, first, text});
}

void BlocksGameEntity::ShowComboMessage(uint32_t series, const std::string& text, Engine::Vector3 position) {
  // The multiplier is shown from the second step of a series: 1 gives an empty string, 3 gives
  // "x3".
  const std::string second = series >= 2 ? "x" + std::to_string(series) : "";
  if (auto* view = _ctx.sceneContext.comboPopupScreenView.Get())
    view->ShowPopup({{position.x, position.y}, text, second});
}

}  // namespace Vornek::Quintar::Blocks
