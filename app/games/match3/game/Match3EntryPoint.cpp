#include "app/games/match3/game/Match3EntryPoint.h"

#include <stdexcept>

#include "app/games/host/LevelViewBridge.h"
#include "engine/Random.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::Match3 {

void Match3EntryPoint::SetCtx(Ctx ctx) {
  Match3Tuning tuning = ParseTuning(ctx.remoteConfigJson.text);
  auto* level = sceneContext.levelView.Get();
  if (!level) throw std::runtime_error("The Match3 scene has no level view");
  if (ctx.overrideGameDurationEvent) ctx.overrideGameDurationEvent->Notify(tuning.gameDurationSeconds);
  Games::ConnectLevelView(*level, ctx);
  // The rules draw from a generator of their own, seeded from the engine's: one seed, one game.
  auto game = Match3GameEntity::Create(sceneContext, std::move(tuning), Engine::Random::Current().NextU64());
  _game = game;
  ::Rx::AddTo(std::move(game), gameObject());
}

}  // namespace Vornek::Quintar::Match3
