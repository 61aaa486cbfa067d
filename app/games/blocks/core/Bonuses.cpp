/*
 * Works out which cells a dropped bonus covers, then empties them on the field while recording
 * their old content and adding up their points.
 */
#include "app/games/blocks/core/Bonuses.h"

namespace Vornek::Quintar::Blocks {

std::vector<CellPos> BonusCells(BonusType type, CellPos drop) {
  std::vector<CellPos> cells;
  if (!IsInsideField(drop)) return cells;
  switch (type) {
    case BonusType::Bomb:
      cells.push_back(drop);
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          CellPos p{drop.x + dx, drop.y + dy};
          // The drop cell is already first in the list; a drop on (0, 0) adds (0, 1), (1, 0) and
          // (1, 1).
          if ((dx != 0 || dy != 0) && IsInsideField(p)) cells.push_back(p);
        }
      break;
    case BonusType::Rocket:
      for (int x = 0; x < FIELD_WIDTH; ++x) cells.push_back({x, drop.y});
      break;
    case BonusType::Ufo:
      for (int y = 0; y < FIELD_HEIGHT; ++y) cells.push_back({drop.x, y});
      break;
  }
  return cells;
}

std::optional<BonusResult> UseBonus(Field& field, const BonusData& bonus, CellPos drop) {
  if (!IsInsideField(drop)) return std::nullopt;
  const BlockData empty = field.EmptyConfig().GetData();
  BonusResult result;
  for (CellPos p : BonusCells(bonus.type, drop)) {
    // A copy, since SetBlock below overwrites this same cell.
    const BlockData before = field.Block(p);
    result.sum = SaturatingAdd(result.sum, SaturatingAdd(before.placePoints, before.destroyPoints));
    field.SetBlock(p, empty);
    result.cells.push_back({p, before});
  }
  // Scaled once on the sum: three cells of 1 point at multiplier 1.5 give 4, where truncating per
  // cell would give 3.
  result.score = ScaleScore(bonus.scoreMultiplier, result.sum);
  return result;
}

}  // namespace Vornek::Quintar::Blocks
