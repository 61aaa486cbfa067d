/*
 * Create wires the subscriptions, and each handler writes straight into the shared score and
 * free-pause properties. The pause subscription is held apart from the others because the end of
 * the game drops it early, while points reported after that are still added.
 */
#include "app/games/host/ScoringPm.h"

#include <limits>

namespace Vornek::Quintar::Games {

std::shared_ptr<ScoringPm> ScoringPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<ScoringPm>(new ScoringPm(std::move(ctx)));
  auto* raw = pm.get();  // the subscriptions are the Pm's own
  if (auto& e = pm->_ctx.addScoreEvent)
    pm->AddUnsafe(e->Subscribe([raw](const uint32_t& points) {
      auto& score = raw->_ctx.score;
      if (!score) return;
      // Scores are unsigned 32-bit: a sum past the top stays at the top.
      const uint32_t current = score->Value();
      score->SetValue(points > std::numeric_limits<uint32_t>::max() - current ? std::numeric_limits<uint32_t>::max()
                                                                              : current + points);
    }));
  if (auto& p = pm->_ctx.gamePause)
    pm->_gamePauseHandler = p->Subscribe([raw](const bool& paused) { raw->OnPause(paused); });
  if (auto& t = pm->_ctx.gameFinished) pm->AddUnsafe(t->Subscribe([raw] { raw->DropPauseHandler(); }));
  return pm;
}

void ScoringPm::OnPause(bool paused) {
  if (!paused || !_ctx.freePausesLeft || !_ctx.score) return;
  // With 1 free pause, 30 points and a penalty of 50, the first pause leaves 0 free and 30 points,
  // the second leaves 0 points.
  if (const uint16_t free = _ctx.freePausesLeft->Value(); free > 0) {
    _ctx.freePausesLeft->SetValue(static_cast<uint16_t>(free - 1));
    return;
  }
  const uint32_t penalty = _ctx.scorePenalty ? _ctx.scorePenalty->Value() : 0;
  const uint32_t score = _ctx.score->Value();
  _ctx.score->SetValue(penalty > score ? 0 : score - penalty);
}

void ScoringPm::DropPauseHandler() {
  // Emptied before Dispose, so a second call, from the finish trigger or from OnDispose, finds
  // null and does nothing.
  if (auto handler = std::exchange(_gamePauseHandler, nullptr)) handler->Dispose();
}

}  // namespace Vornek::Quintar::Games
