/*
 * Stands between the rules in Match3Logic and the rest of the game. Input, state changes and the
 * host's game over come in as events and become calls on _logic; what the rules report comes back
 * through the Listener methods and goes out as events and level calls.
 */
#include "app/games/match3/game/Match3LogicPm.h"

#include "rx/Timers.h"

namespace Vornek::Quintar::Match3 {

Match3LogicPm::Match3LogicPm(Ctx ctx, uint64_t seed) : _ctx(std::move(ctx)), _random(seed) {}

std::shared_ptr<Match3LogicPm> Match3LogicPm::Create(Ctx ctx, uint64_t seed) {
  auto pm = std::shared_ptr<Match3LogicPm>(new Match3LogicPm(std::move(ctx), seed));
  // The scheduler is registered first: disposing the Pm cancels every pending step before
  // the model goes.
  pm->_scheduler = pm->AddUnsafe(std::make_shared<Games::EngineScheduler>());
  // The rules work with this object's generator, scheduler and listener side. They must exist
  // before Wire, whose handlers use _logic unchecked.
  pm->_logic = std::make_unique<Match3Logic>(
      Match3Logic::Configs{pm->_ctx.tilesConfig, pm->_ctx.mapsConfig, pm->_ctx.scoresConfig}, pm->_random,
      *pm->_scheduler, static_cast<Listener&>(*pm));
  pm->Wire();
  return pm;
}

void Match3LogicPm::Wire() {
  // `this` in the Pm's own subscriptions, which its disposal ends.
  if (auto* level = _ctx.levelView.Get()) {
    // A handler on the level that captures this must be removed on disposal, or the level would
    // call into a dead object.
    const auto id = level->GameOverExternal.Add([this](GameOverExternalReason) { _logic->GameOverExternal(); });
    AddUnsafe(::Rx::Disposable::Create([level = _ctx.levelView, id] {
      if (auto* view = level.Get()) view->GameOverExternal.Remove(id);
    }));
  }
  AddUnsafe(_ctx.gameState->Subscribe([this](const GameState& state) { _logic->SetGameState(state); }));
  AddUnsafe(_ctx.onFinishGame->Subscribe([this] {
    if (auto* level = _ctx.levelView.Get()) level->FinishGame();
  }));
  AddUnsafe(_ctx.onInputClick->Subscribe([this](const Position& p) { _logic->OnClickTile(p); }));
  AddUnsafe(_ctx.onInputDrag->Subscribe([this](const Position& p, const Position& d) { _logic->OnDragTile(p, d); }));
  // The wait of one frame lets the entity finish its views and subscriptions, so that they hear
  // the first tile events.
  AddUnsafe(::Rx::Observable::NextFrame()->Subscribe([this](const ::Rx::Unit&) { _logic->SetUpBoard(); }));
}

void Match3LogicPm::OnAddScore(Position p, int32_t points) {
  _ctx.onAddScore->Notify(p, points);
  // The event carries the points as they are, the level gets no less than 0: -5 cast to uint32_t
  // would add over four billion.
  if (auto* level = _ctx.levelView.Get()) level->AddScore(static_cast<uint32_t>(std::max(0, points)));
}

void Match3LogicPm::OnGameOverExternal() {
  // The state changes first, so listeners of the event already find GameOver. The change also
  // returns to the rules through the subscription in Wire.
  _ctx.gameState->SetValue(GameState::GameOver);
  _ctx.onGameOverExternal->Notify();
}

void Match3LogicPm::CallHaptic(Haptic haptic) {
  // Any kind other than Warning becomes a rigid impact, including one added later.
  _ctx.callHaptic->Notify(haptic == Haptic::Warning ? HapticTypes::WARNING : HapticTypes::RIGID_IMPACT);
}

}  // namespace Vornek::Quintar::Match3
