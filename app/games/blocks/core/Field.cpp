/*
 * Keeps the cells' records and two bit boards in step, so that fit and line questions are answered
 * from the boards without walking the cells. The constructor picks the Empty config and clears the
 * field with it; after that SetBlock and Clear are the writers, and each updates records and
 * boards together. Trial queries combine a figure's bits with a board in a temporary value.
 */
#include "app/games/blocks/core/Field.h"

#include <stdexcept>
#include <string>

#include "app/games/blocks/core/BlocksErrors.h"

namespace Vornek::Quintar::Blocks {

Field::Field(const std::vector<BlockConfig>& blockConfigs) {
  const BlockConfig* empty = FirstOfType(blockConfigs, BlockType::Empty);
  if (!empty) throw BlocksConfigError(NO_EMPTY_BLOCKS_MESSAGE);
  _emptyConfig = *empty;
  Clear();
}

int Field::CheckedIndex(int x, int y) {
  if (!IsInsideField(x, y))
    throw std::out_of_range("No field cell at " + std::to_string(x) + " " + std::to_string(y));
  return CellIndex(x, y);
}

void Field::SetBlock(CellPos cell, const BlockData& source) {
  // The range check throws here, before a record or board changes, and keeps the shift in CellBit
  // below 64.
  BlockData& block = _cells[CheckedIndex(cell.x, cell.y)];
  block.id = source.id;
  block.type = source.type;
  block.placePoints = source.placePoints;
  block.destroyPoints = source.destroyPoints;
  const Board bit = CellBit(cell.x, cell.y);
  // Blocked sets the occupied bit alone, Simple and higher set both, Empty clears both.
  _occupied = source.type != BlockType::Empty ? _occupied | bit : _occupied & ~bit;
  _filled = CountsForLines(source.type) ? _filled | bit : _filled & ~bit;
}

void Field::Clear() {
  // The positions are set here because SetBlock never writes them.
  for (int i = 0; i < FIELD_CELLS; ++i) _cells[i] = BlockData{_emptyConfig.id, _emptyConfig.type, CellAt(i), 0, 0};
  // An Empty config is Empty by definition, so nothing is occupied or filled.
  _occupied = 0;
  _filled = 0;
}

bool Field::CanPlaceFigureWithDestroyLines(const FigureData& figure) const {
  const FigureShape& shape = figure.Shape();
  // Each pass takes the lowest remaining origin, and the AND with origins - 1 removes it: 0b1100
  // becomes 0b1000.
  for (Board origins = shape.FittingOrigins(_occupied); origins != 0; origins &= origins - 1)
    if (HasFullLine(_filled | shape.CellsAtFittingOrigin(std::countr_zero(origins)))) return true;
  return false;
}

std::vector<FigureCellOnField> Field::GetBlocksPositionsByFigureAtPosition(const FigureData& figure, int x,
                                                                          int y) const {
  std::vector<FigureCellOnField> result;
  result.reserve(figure.Cells().size());
  for (CellPos c : figure.Cells()) {
    CellPos at{x + c.x, y + c.y};
    if (IsInsideField(at)) result.push_back({c, at});
  }
  return result;
}

std::vector<CellPos> FullLinesPositions(Board filled) {
  std::vector<CellPos> result;
  const uint8_t rows = FullRows(filled), columns = FullColumns(filled);
  if ((rows | columns) == 0) return result;
  // The exact size, as a crossing cell is listed twice: one full row and one full column give 16
  // entries for 15 cells.
  result.reserve(static_cast<size_t>(std::popcount(rows) + std::popcount(columns)) * FIELD_WIDTH);
  for (int y = 0; y < FIELD_HEIGHT; ++y)
    if (rows >> y & 1)
      for (int x = 0; x < FIELD_WIDTH; ++x) result.push_back({x, y});
  for (int x = 0; x < FIELD_WIDTH; ++x)
    if (columns >> x & 1)
      for (int y = 0; y < FIELD_HEIGHT; ++y) result.push_back({x, y});
  return result;
}

std::vector<CellPos> Field::GetDestroyedLinesBlocksPositions() const { return FullLinesPositions(_filled); }

std::vector<CellPos> Field::GetDestroyedLinesBlocksPositionsByFigure(const FigureData& figure, int x, int y) const {
  auto placed = figure.Shape().CellsAt(x, y);
  if (!placed || (*placed & _occupied) != 0) return {};
  // With cells 0 to 5 of row 0 filled, a two-cell bar at (6, 0) gives 0x3F | 0xC0 = 0xFF, so all 8
  // cells of the row are listed.
  return FullLinesPositions(_filled | *placed);
}

std::vector<CellPos> Field::GetHorizontalLinePositions(int y) const {
  std::vector<CellPos> result;
  if (y < 0 || y >= FIELD_HEIGHT) return result;
  for (int x = 0; x < FIELD_WIDTH; ++x) result.push_back({x, y});
  return result;
}

std::vector<CellPos> Field::GetVerticalLinePositions(int x) const {
  std::vector<CellPos> result;
  if (x < 0 || x >= FIELD_WIDTH) return result;
  for (int y = 0; y < FIELD_HEIGHT; ++y) result.push_back({x, y});
  return result;
}

}  // namespace Vornek::Quintar::Blocks
