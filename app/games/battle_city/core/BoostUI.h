// The two boost slots under the field: a collected timed boost takes a slot that shows its
// icon and a bar running down to its end; the bar stands still while the game is not
// PLAYING. A type without an icon gets no slot. The views draw what this holds.
//
//   BoostUI ui({BoostType::STONE, BoostType::SHIELD, BoostType::SPEED_SHOOT});
//   ui.StartProgress(now + 5, BoostType::SHIELD, now);
//   ui.Update(frameTime, clock);   // each frame
#pragma once

#include <array>
#include <set>

#include "app/games/battle_city/core/Boost.h"

namespace Vornek::Quintar::BattleCity {

struct BoosterSlot {
  bool shown = false;  // starts hidden
  Boosts::BoostType Type = Boosts::BoostType::STONE;
  double _start = 0;
  double _end = 0;
  float fill = 1;

  void StartProgress(double end, Boosts::BoostType type, double now);
  void StopProgress(double now);
  void Update(double frameTime, const GameClock& clock);
};

class BoostUI {
 public:
  explicit BoostUI(std::set<Boosts::BoostType> icons) : icons(std::move(icons)) {}

  void StartProgress(double end, Boosts::BoostType type, double now);
  // The first shown slot of the type stops.
  void StopProgress(Boosts::BoostType type, double now);
  void Update(double frameTime, const GameClock& clock);

  const BoosterSlot& fistBoosterSlot() const { return _slots[0]; }
  const BoosterSlot& secondBoosterSlot() const { return _slots[1]; }
  const std::array<BoosterSlot, 2>& Slots() const { return _slots; }

 private:
  std::set<Boosts::BoostType> icons;
  std::array<BoosterSlot, 2> _slots;
};

}  // namespace Vornek::Quintar::BattleCity
