/*
 * Hands two display slots to running boosts and works out how full each bar is from its start and
 * end times.
 */
#include "app/games/battle_city/core/BoostUI.h"

namespace Vornek::Quintar::BattleCity {

void BoosterSlot::StartProgress(double end, Boosts::BoostType type, double now) {
  Type = type;
  fill = 1;
  _end = end;
  _start = now;
  shown = true;
}

void BoosterSlot::StopProgress(double now) {
  _start = _end = now;
  shown = false;
}

void BoosterSlot::Update(double frameTime, const GameClock& clock) {
  if (clock.state != GameState::PLAYING) {
    // Both times shift together, so the bar's full length stays the same across a pause.
    _end += frameTime;
    _start += frameTime;
    return;
  }
  if (clock.now > _end) {
    shown = false;
    return;
  }
  // From 10 to 15, a clock at 12 gives 3 / 5 = 0.6.
  fill = _end > _start ? static_cast<float>((_end - clock.now) / (_end - _start)) : 0.0f;
}

void BoostUI::StartProgress(double end, Boosts::BoostType type, double now) {
  if (!icons.contains(type)) return;
  for (auto& slot : _slots)
    if (slot.shown && slot.Type == type) {
      slot.StartProgress(end, type, now);
      return;
    }
  const bool bothBusy = _slots[0].shown && _slots[1].shown;
  // A type already on show restarts in its own slot above; a third type overwrites the first slot.
  auto& slot = !_slots[0].shown || bothBusy ? _slots[0] : _slots[1];
  slot.StartProgress(end, type, now);
}

void BoostUI::StopProgress(Boosts::BoostType type, double now) {
  for (auto& slot : _slots)
    if (slot.shown && slot.Type == type) {
      slot.StopProgress(now);
      return;
    }
}

void BoostUI::Update(double frameTime, const GameClock& clock) {
  for (auto& slot : _slots) slot.Update(frameTime, clock);
}

}  // namespace Vornek::Quintar::BattleCity
