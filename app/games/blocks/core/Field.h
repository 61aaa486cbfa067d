// The 8 x 8 playing field: one BlockData per cell (matrixPosition = the cell's (x, y))
// mirrored in two boards, Occupied (not Empty: refuses a figure) and Filled (Simple or
// higher: counts for a line). Queries never change the field; content changes only
// through SetBlock and Clear (and the rules built on them, Placement.h, Bonuses.h).
//
//   Field field(content.blockConfigs);             // all Empty; throws without an Empty config
//   if (field.CanPlaceFigureAtPosition(figure, 3, 2)) ...
//   auto wouldClear = field.GetDestroyedLinesBlocksPositionsByFigure(figure, 3, 2);  // a trial
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "app/games/blocks/core/Board.h"
#include "app/games/blocks/core/FigureData.h"
#include "app/games/blocks/core/GameConfig.h"

namespace Vornek::Quintar::Blocks {

struct FigureCellOnField {
  CellPos figureCell;
  CellPos fieldCell;
  bool operator==(const FigureCellOnField&) const = default;
};

class Field {
 public:
  // Every cell takes the first Empty config's id and type, with 0 points. Without an
  // Empty config: BlocksConfigError "There are no empty blocks in the config".
  explicit Field(const std::vector<BlockConfig>& blockConfigs);

  // The first Empty config: what cleared cells become.
  const BlockConfig& EmptyConfig() const { return _emptyConfig; }

  // Outside the field: std::out_of_range.
  const BlockData& Block(int x, int y) const { return _cells[CheckedIndex(x, y)]; }
  const BlockData& Block(CellPos p) const { return Block(p.x, p.y); }
  Board Occupied() const { return _occupied; }
  Board Filled() const { return _filled; }

  // Copies id, type and points of `source` into the cell; the cell keeps its position.
  // Outside the field: std::out_of_range.
  void SetBlock(CellPos cell, const BlockData& source);
  // Back to the state of a new field.
  void Clear();

  // Every masked cell lies inside the field on an Empty cell. A figure without cells
  // fits anywhere.
  bool CanPlaceFigureAtPosition(const FigureData& figure, int x, int y) const {
    return figure.Shape().FitsAt(_occupied, x, y);
  }
  // Some origin in 0..7 x 0..7 fits.
  bool CanPlaceFigure(const FigureData& figure) const { return figure.Shape().FittingOrigins(_occupied) != 0; }
  // Some fitting origin would complete at least one row or column.
  bool CanPlaceFigureWithDestroyLines(const FigureData& figure) const;

  // (figure cell, field cell) for every masked cell that lies inside the field, figure
  // rows outer and columns inner; the cells' contents are not looked at.
  std::vector<FigureCellOnField> GetBlocksPositionsByFigureAtPosition(const FigureData& figure, int x, int y) const;

  // The cells of every full row (y ascending, each x ascending), then of every full
  // column (x ascending, each y ascending): a crossing cell is listed twice.
  std::vector<CellPos> GetDestroyedLinesBlocksPositions() const;
  // The same list as if the figure stood at (x, y); the field is not changed. Empty
  // where the figure does not fit.
  std::vector<CellPos> GetDestroyedLinesBlocksPositionsByFigure(const FigureData& figure, int x, int y) const;
  int GetDestroyedLinesCount() const { return FullLineCount(_filled); }

  // Every cell of the row or column is filled (false outside the field).
  bool CanDestroyHorizontalLine(int y) const { return IsInsideField(0, y) && (FullRows(_filled) >> y & 1) != 0; }
  bool CanDestroyVerticalLine(int x) const { return IsInsideField(x, 0) && (FullColumns(_filled) >> x & 1) != 0; }
  // Empty for a row or column outside the field.
  std::vector<CellPos> GetHorizontalLinePositions(int y) const;
  std::vector<CellPos> GetVerticalLinePositions(int x) const;

 private:
  static int CheckedIndex(int x, int y);

  BlockConfig _emptyConfig;
  std::array<BlockData, FIELD_CELLS> _cells;
  Board _occupied = 0;
  Board _filled = 0;
};

// The cells of the full lines of `filled`, in the order of GetDestroyedLinesBlocksPositions.
std::vector<CellPos> FullLinesPositions(Board filled);

}  // namespace Vornek::Quintar::Blocks
