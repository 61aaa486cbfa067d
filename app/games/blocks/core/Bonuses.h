// What a bonus dropped on a field cell clears and scores. The bomb clears the drop
// cell and its neighbours (4 at a corner, 6 on an edge, 9 inside), the rocket the drop
// cell's row, the ufo its column, filled or empty alike:
//
//   auto used = UseBonus(field, bonus, dropCell);      // none: beside the field
//   if (used && used->score > 0) score += ComboScore(used->score, combo.Active(), combo.Modificator());
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/games/blocks/core/Field.h"
#include "app/games/blocks/core/Placement.h"

namespace Vornek::Quintar::Blocks {

// The cells a bonus clears, in the order it clears them: the bomb's drop cell first,
// then the neighbours for x offsets -1, 0, 1 and within each y offsets -1, 0, 1; the
// rocket's row by increasing x; the ufo's column by increasing y. Empty for a drop
// cell outside the field.
std::vector<CellPos> BonusCells(BonusType type, CellPos drop);

struct BonusResult {
  std::vector<ClearedCell> cells;  // in BonusCells order
  uint32_t sum = 0;                // place and destroy points of the cleared cells
  uint32_t score = 0;              // scoreMultiplier x sum, truncated; before the combo
};

// Clears the bonus's cells to the field's Empty config. None, with the field unchanged,
// for a drop cell outside the field.
std::optional<BonusResult> UseBonus(Field& field, const BonusData& bonus, CellPos drop);

}  // namespace Vornek::Quintar::Blocks
