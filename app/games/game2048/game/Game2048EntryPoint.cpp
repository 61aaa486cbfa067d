#include "app/games/game2048/game/Game2048EntryPoint.h"

#include "app/games/game2048/game/Game2048Tuning.h"
#include "app/games/host/LevelViewBridge.h"
#include "engine/Random.h"

namespace Vornek::Quintar::Game2048 {

void Game2048EntryPoint::SetCtx(Ctx ctx) {
  Game2048Tuning tuning = ParseTuning(ctx.remoteConfigJson.text);
  auto* level = levelView.Get();
  auto* manager = gameManager.Get();
  if (!level || !manager) throw Game2048ConfigError("The 2048 scene has no level view or game manager");
  if (ctx.overrideGameDurationEvent) ctx.overrideGameDurationEvent->Notify(tuning.gameDurationSeconds);
  Games::ConnectLevelView(*level, ctx);
  // The board draws from a generator of its own, seeded from the engine's: one seed, one game.
  manager->Init(std::move(tuning.scoreSettings), Engine::Random::Current().NextU64());
}

}  // namespace Vornek::Quintar::Game2048
