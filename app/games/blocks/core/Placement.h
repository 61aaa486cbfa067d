// Writing a figure into the field and clearing the lines it completes. Each step
// changes the field only when it succeeds and returns what it changed, so the
// presentation can map it to views (sprites, debris, pop-ups):
//
//   auto placed = PlaceFigure(field, figure, origin);  // none: refused, field untouched
//   if (placed) score += placed->placePoints;
//   LineClearResult lines = ClearLines(field);
//   score += ComboScore(lines.score, combo.Active(), combo.Modificator());
//
// A trial that must not change the field is Field::GetDestroyedLinesBlocksPositionsByFigure.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/games/blocks/core/Field.h"
#include "app/games/blocks/core/Score.h"

namespace Vornek::Quintar::Blocks {

struct PlaceResult {
  std::vector<FigureCellOnField> cells;  // in the figure's cell order
  uint32_t placePoints = 0;              // the written blocks' place points
};

// With the figure's cell (0, 0) at `origin`, each figure block's id, type and points go
// into its field cell. None, with the field unchanged, when the figure does not fit
// there. An unpainted figure is a caller's error (std::invalid_argument).
std::optional<PlaceResult> PlaceFigure(Field& field, const FigureData& figure, CellPos origin);

struct ClearedCell {
  CellPos position;
  BlockData before;  // what the cell held when it was cleared (a diamond keeps its look)
  bool operator==(const ClearedCell&) const = default;
};

struct LineClearResult {
  int lines = 0;
  uint8_t rows = 0;     // bit y: row y was full
  uint8_t columns = 0;  // bit x: column x was full
  // In the order of Field::GetDestroyedLinesBlocksPositions: a crossing cell comes
  // twice, the second time already empty.
  std::vector<ClearedCell> cells;
  // 10 per line plus each listed cell's destroy points as it is visited (so a crossing
  // cell adds the Empty config's destroy points the second time); before the combo.
  uint32_t score = 0;
};

// Clears every full row and column to the field's Empty config (its id, type and
// points). No full line: no change and a score of 0.
LineClearResult ClearLines(Field& field);

}  // namespace Vornek::Quintar::Blocks
