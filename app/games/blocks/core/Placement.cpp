/*
 * Changes the field in two separate steps: PlaceFigure writes the blocks, and ClearLines then
 * examines the whole field, so it must run after the placement to see the completed lines. Both
 * finish their checks before the first write and record the cells they touched.
 */
#include "app/games/blocks/core/Placement.h"

#include <stdexcept>

namespace Vornek::Quintar::Blocks {

std::optional<PlaceResult> PlaceFigure(Field& field, const FigureData& figure, CellPos origin) {
  if (!field.CanPlaceFigureAtPosition(figure, origin.x, origin.y)) return std::nullopt;
  if (!figure.IsPainted()) throw std::invalid_argument("Figure '" + figure.Name() + "' has no blocks to place");
  PlaceResult result;
  result.cells = field.GetBlocksPositionsByFigureAtPosition(figure, origin.x, origin.y);
  for (const auto& cell : result.cells) {
    const BlockData& block = *figure.Block(cell.figureCell.x, cell.figureCell.y);
    field.SetBlock(cell.fieldCell, block);
    result.placePoints = SaturatingAdd(result.placePoints, block.placePoints);
  }
  return result;
}

LineClearResult ClearLines(Field& field) {
  LineClearResult result;
  // Rows and columns are read before clearing starts, because emptying a row would make a crossing
  // column look unfinished.
  result.rows = FullRows(field.Filled());
  result.columns = FullColumns(field.Filled());
  result.lines = field.GetDestroyedLinesCount();
  if (result.lines == 0) return result;
  const BlockData empty = field.EmptyConfig().GetData();
  result.score = POINTS_PER_LINE * static_cast<uint32_t>(result.lines);
  const auto positions = field.GetDestroyedLinesBlocksPositions();
  result.cells.reserve(positions.size());
  for (CellPos p : positions) {
    // Copied before SetBlock overwrites the cell, or the result would show only empty blocks.
    const BlockData before = field.Block(p);
    result.score = SaturatingAdd(result.score, before.destroyPoints);
    field.SetBlock(p, empty);
    result.cells.push_back({p, before});
  }
  return result;
}

}  // namespace Vornek::Quintar::Blocks
