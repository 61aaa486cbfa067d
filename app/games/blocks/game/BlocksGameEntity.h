// The Blocks game's composition root, built by the scene's entry point from the host's
// context: reads the tuning, checks that content and tuning can give a game, then builds in
// this order the haptics queue, the field, the figure panel, the tutorial's end screen, the
// game flow, the combo, the statistics and the rules (the scripted first game's while the
// player's tutorial asks for it, the normal ones after), and starts the background music. It owns the game's shared
// state and shows the game's messages (the end message, score and combo pop-ups). Unreadable tuning or content that
// cannot give a game throws from Create: the host then ends the request.
//
//   ::Rx::AddTo(BlocksGameEntity::Create({hostCtx, sceneContext, assetsContext}), gameObject());
#pragma once

#include <memory>
#include <string>

#include "app/games/blocks/core/RandomSource.h"
#include "app/games/blocks/game/BlocksMembers.h"
#include "app/games/blocks/game/BlocksSceneContext.h"
#include "app/games/blocks/game/LogicEntity.h"
#include "app/games/host/GameEntryPoint.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Blocks {

class GamePm;
class TutorialLogicEntity;

class BlocksGameEntity : public Framework::BaseDisposable {
 public:
  static constexpr const char* GAME_START_STEP = "game_start";
  static constexpr float BACKGROUND_VOLUME = 0.2f;

  struct Ctx {
    Games::GameEntryPoint::Ctx host;  // the host's 20 members
    SceneContext sceneContext;
    AssetsContext assetsContext;
  };

  static std::shared_ptr<BlocksGameEntity> Create(Ctx ctx);

  // What the game was given and what it shares, for the parts built on it, tools and tests.
  const Games::GameEntryPoint::Ctx& Host() const { return _ctx.host; }
  const SceneContext& Scene() const { return _ctx.sceneContext; }
  const AssetsContext& Assets() const { return _ctx.assetsContext; }
  const BlocksMembers& Members() const { return _members; }
  const BlocksRemoteConfigVariant& Tuning() const { return *_remoteConfig; }
  const std::shared_ptr<GamePm>& Flow() const { return _gamePm; }
  // The running rules: the normal ones, or null while the scripted first game runs its own.
  const std::shared_ptr<LogicEntity>& Logic() const { return _logicEntity; }
  const std::shared_ptr<TutorialLogicEntity>& Tutorial() const { return _tutorialLogicEntity; }
  // Disposes the running rules (the tutorial's or the normal ones) and builds the normal
  // ones in their place.
  void SwitchToLogicEntity();

 private:
  explicit BlocksGameEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Build();
  LogicEntity::Ctx LogicCtx() const;
  void ShowGameOverMessage(const std::string& text, Engine::Vector3 position);
  void ShowAddScoreMessage(uint32_t points, const std::string& text, Engine::Vector3 position);
  void ShowComboMessage(uint32_t series, const std::string& text, Engine::Vector3 position);

  Ctx _ctx;
  BlocksMembers _members;
  TuningPtr _remoteConfig;
  std::shared_ptr<RandomSource> _random;
  std::shared_ptr<GamePm> _gamePm;
  std::shared_ptr<LogicEntity> _logicEntity;
  std::shared_ptr<TutorialLogicEntity> _tutorialLogicEntity;
};

}  // namespace Vornek::Quintar::Blocks
