// The Match3 rules in the game: owns the model (Match3Logic) and raises its changes on the
// context's events, the only way the rules speak to the display. It takes the two input
// events, follows the game state (Action from the host's start), ends the game on the
// level's external game over and finishes it through the level on onFinishGame. The board
// is set up on the frame after construction. Draws come from a generator of its own seeded
// with `seed`; delays run on the game clock and end with the Pm.
#pragma once

#include <memory>

#include "app/games/host/EngineCoreAdapters.h"
#include "app/games/host/LevelView.h"
#include "app/games/match3/core/Match3Logic.h"
#include "app/games/match3/game/Match3Types.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Match3 {

class Match3LogicPm : public Framework::BaseDisposable, private Listener {
 public:
  struct Ctx {
    std::shared_ptr<Property<GameState>> gameState;
    std::shared_ptr<PositionEvent> onInputClick;
    std::shared_ptr<DragEvent> onInputDrag;
    std::shared_ptr<CellEvent> onTileValueChanged;
    std::shared_ptr<CellEvent> onTileDestroyed;
    std::shared_ptr<CellEvent> onTileExploded;
    std::shared_ptr<CellEvent> onTileLaunchHorizontalRockets;
    std::shared_ptr<CellEvent> onTileLaunchVerticalRockets;
    std::shared_ptr<PairEvent> onTileMoveFrom;
    std::shared_ptr<PairEvent> onTilesSwapSuccess;
    std::shared_ptr<PairEvent> onTilesSwapFail;
    std::shared_ptr<ScoreEvent> onAddScore;
    std::shared_ptr<Event<int32_t>> onManyMatches;
    std::shared_ptr<Trigger> onRegeneration;
    std::shared_ptr<Trigger> onGameOverExternal;
    std::shared_ptr<Trigger> onFinishGame;
    std::shared_ptr<HintEvent> onShowTutorial;
    std::shared_ptr<Trigger> onHideTutorial;
    std::shared_ptr<Trigger> onSpawnSpecial;
    std::shared_ptr<Trigger> onRocketLaunch;
    std::shared_ptr<Trigger> onBombExplode;
    std::shared_ptr<Event<HapticTypes>> callHaptic;
    Engine::ComponentHandle<Games::LevelView> levelView;
    TilesConfig tilesConfig;
    MapsConfig mapsConfig;
    ScoresConfig scoresConfig;
  };

  // Throws Match3ConfigError for configs that cannot give a game.
  static std::shared_ptr<Match3LogicPm> Create(Ctx ctx, uint64_t seed);

  const Match3Logic& Logic() const { return *_logic; }
  Match3Logic& MutableLogic() { return *_logic; }  // tests set boards

 private:
  Match3LogicPm(Ctx ctx, uint64_t seed);
  void Wire();

  void OnTileValueChanged(Position p, int32_t v) override { _ctx.onTileValueChanged->Notify(p, v); }
  void OnTileDestroyed(Position p, int32_t v) override { _ctx.onTileDestroyed->Notify(p, v); }
  void OnTileExploded(Position p, int32_t v) override { _ctx.onTileExploded->Notify(p, v); }
  void OnTileLaunchHorizontalRockets(Position p, int32_t v) override {
    _ctx.onTileLaunchHorizontalRockets->Notify(p, v);
  }
  void OnTileLaunchVerticalRockets(Position p, int32_t v) override { _ctx.onTileLaunchVerticalRockets->Notify(p, v); }
  void OnTileMoveFrom(Position a, int32_t va, Position b, int32_t vb) override {
    _ctx.onTileMoveFrom->Notify(a, va, b, vb);
  }
  void OnTilesSwapSuccess(Position a, int32_t va, Position b, int32_t vb) override {
    _ctx.onTilesSwapSuccess->Notify(a, va, b, vb);
  }
  void OnTilesSwapFail(Position a, int32_t va, Position b, int32_t vb) override {
    _ctx.onTilesSwapFail->Notify(a, va, b, vb);
  }
  void OnAddScore(Position p, int32_t points) override;
  void OnManyMatches(int32_t n) override { _ctx.onManyMatches->Notify(n); }
  void OnRegeneration() override { _ctx.onRegeneration->Notify(); }
  void OnGameOverExternal() override;
  void OnShowTutorial(Position a, Position b) override { _ctx.onShowTutorial->Notify(a, b); }
  void OnHideTutorial() override { _ctx.onHideTutorial->Notify(); }
  void OnSpawnSpecial() override { _ctx.onSpawnSpecial->Notify(); }
  void OnRocketLaunch() override { _ctx.onRocketLaunch->Notify(); }
  void OnBombExplode() override { _ctx.onBombExplode->Notify(); }
  void CallHaptic(Haptic haptic) override;

  Ctx _ctx;
  Games::EngineRandom _random;
  std::shared_ptr<Games::EngineScheduler> _scheduler;
  std::unique_ptr<Match3Logic> _logic;
};

}  // namespace Vornek::Quintar::Match3
