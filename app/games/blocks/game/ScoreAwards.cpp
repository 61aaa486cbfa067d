#include "app/games/blocks/game/ScoreAwards.h"

namespace Vornek::Quintar::Blocks {

std::shared_ptr<ScoreAwards> ScoreAwards::Create(Ctx ctx) {
  auto awards = std::shared_ptr<ScoreAwards>(new ScoreAwards(std::move(ctx)));
  awards->_delays = awards->AddUnsafe(std::make_shared<Games::GameDelays>());
  return awards;
}

void ScoreAwards::Schedule(uint32_t score, std::string message, Engine::Vector3 position) {
  if (IsDisposed()) return;
  auto award = _pending.insert(_pending.end(), Award{score, std::move(message), position});
  // `this` is safe in the delays: disposing stops them first.
  _delays->After(COMBO_STEP_DELAY, [this, award] {
    if (_ctx.onIncreaseCombo) _ctx.onIncreaseCombo->Notify();
    if (_ctx.comboSeries && _ctx.comboSeries->Value() > 1)
      _delays->After(SERIES_SCORE_DELAY, [this, award] { Grant(award); });
    else
      Grant(award);
  });
}

void ScoreAwards::Grant(std::list<Award>::iterator award) {
  const Award granted = *award;
  _pending.erase(award);
  if (_ctx.addScoreEvent) _ctx.addScoreEvent->Notify(granted.score);
  if (_ctx.showAddScoreEvent) _ctx.showAddScoreEvent->Notify(granted.score, granted.message, granted.position);
}

void ScoreAwards::OnDispose() {
  // The delays are already stopped (a child); what they would still have added is added now.
  auto pending = std::move(_pending);
  _pending.clear();
  if (!_ctx.addScoreEvent) return;
  for (const Award& award : pending) _ctx.addScoreEvent->Notify(award.score);
}

}  // namespace Vornek::Quintar::Blocks
