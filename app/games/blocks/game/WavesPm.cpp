/*
 * Turns each request for a wave into spawn events, drawing it from a spawner that lives as long as
 * this object.
 */
#include "app/games/blocks/game/WavesPm.h"

#include <algorithm>

#include "app/games/blocks/core/BlocksErrors.h"
#include "framework/core/Debug.h"

namespace Vornek::Quintar::Blocks {

// The spawner is built from _ctx, not from the moved-from parameter, which works because _ctx is
// declared first. Both configs must be non-null.
WavesPm::WavesPm(Ctx ctx) : _ctx(std::move(ctx)), _spawner(*_ctx.gameConfig, *_ctx.remoteConfig) {}

std::shared_ptr<WavesPm> WavesPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<WavesPm>(new WavesPm(std::move(ctx)));
  auto* raw = pm.get();  // the Pm's own subscription
  if (auto& t = pm->_ctx.onSpawnNewWaveCalled) pm->AddUnsafe(t->Subscribe([raw] { raw->SpawnFigures(); }));
  pm->SpawnFigures();
  return pm;
}

void WavesPm::SpawnFigures() {
  if (IsDisposed()) return;
  const int32_t number = _ctx.currentWave ? _ctx.currentWave->Value() : 0;
  Wave wave;
  try {
    // The clamp matters for the cast: -1 would otherwise become 4294967295.
    wave = _spawner.NextWave(*_ctx.field, static_cast<uint32_t>(std::max(number, 0)), *_ctx.random);
  } catch (const BlocksConfigError& e) {
    ::Debug::LogError(std::string("Blocks: wave ") + std::to_string(number) + " not spawned: " + e.what());
    return;
  }
  if (wave.bonus && _ctx.onSpawnNewBonus)
    _ctx.onSpawnNewBonus->Notify(std::make_shared<const BonusData>(wave.bonus->bonus), wave.bonus->slot);
  // An empty slot raises no event. Figures are moved out of the local wave, so each can be
  // announced only once.
  for (int slot = 0; slot < PANEL_SLOTS; ++slot) {
    auto& figure = wave.figures[static_cast<size_t>(slot)];
    if (figure && _ctx.onSpawnNewFigure)
      _ctx.onSpawnNewFigure->Notify(std::make_shared<const FigureData>(std::move(*figure)), slot);
  }
}

}  // namespace Vornek::Quintar::Blocks
