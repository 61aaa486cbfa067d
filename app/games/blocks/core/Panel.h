// The three panel slots as the game flow keeps them: what each holds and whether it
// has been used. An empty panel counts as used, so the first wave is asked for at once;
// a slot that a wave leaves empty stays used.
//
//   Panel panel;
//   panel.Receive(spawner.NextWave(field, wave, random));
//   panel.Use(slot);                         // after an accepted drop
//   if (panel.AllUsed()) ...next wave...;
//   if (!panel.AnyMoveLeft(field)) ...clear the field or end the game...;
#pragma once

#include <array>
#include <optional>

#include "app/games/blocks/core/Field.h"
#include "app/games/blocks/core/WaveSpawner.h"

namespace Vornek::Quintar::Blocks {

class Panel {
 public:
  void Receive(const Wave& wave);
  void SetFigure(int slot, FigureData figure);
  void SetBonus(int slot, BonusData bonus);
  // Empties the slot and marks it used.
  void Use(int slot);

  const std::optional<FigureData>& Figure(int slot) const { return _slots.at(static_cast<size_t>(slot)).figure; }
  const std::optional<BonusData>& Bonus(int slot) const { return _slots.at(static_cast<size_t>(slot)).bonus; }
  bool IsUsed(int slot) const { return _slots.at(static_cast<size_t>(slot)).used; }
  bool AllUsed() const;

  // A bonus in any slot is always a move; otherwise some unused figure must fit.
  bool AnyMoveLeft(const Field& field) const;

 private:
  struct Slot {
    std::optional<FigureData> figure;
    std::optional<BonusData> bonus;
    bool used = true;
  };
  std::array<Slot, PANEL_SLOTS> _slots;
};

}  // namespace Vornek::Quintar::Blocks
