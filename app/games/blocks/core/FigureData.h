// One figure as handed to the panel: its mask grid (width x height, cell (x, y) = column
// x, row y from the bottom), the block record of every masked cell once painted, and
// its shape for fit tests. The mask is fixed at construction, so the shape never goes
// stale; rotating gives a new, unpainted figure.
//
//   FigureData l = FigureData::FromConfig(config).RotatedCounterClockwise(1);
//   l.Paint(blue.GetData());            // every cell blue; MainBlockId() == blue.id
//   l.SetBlock(l.Cells()[0], diamond);  // one cell becomes a diamond
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/games/blocks/core/FigureShape.h"
#include "app/games/blocks/core/GameConfig.h"

namespace Vornek::Quintar::Blocks {

class FigureData {
 public:
  // A figure without cells.
  FigureData() = default;
  // mask[x * height + y] marks cell (x, y); a mask of another size is refused
  // (BlocksConfigError), as is a negative size.
  FigureData(std::string name, int32_t id, int32_t width, int32_t height, std::vector<bool> mask);
  // The config's figure, unpainted, with mainBlockId 0.
  static FigureData FromConfig(const FigureConfig& config);

  const std::string& Name() const { return _name; }
  int32_t Id() const { return _id; }
  // The block kind the figure was painted with (0 until painted).
  int32_t MainBlockId() const { return _mainBlockId; }
  int32_t Width() const { return _width; }
  int32_t Height() const { return _height; }
  bool IsMasked(int x, int y) const;
  // The masked cells, rows outer and columns inner, both ascending.
  const std::vector<CellPos>& Cells() const { return _cells; }
  const FigureShape& Shape() const { return _shape; }

  bool IsPainted() const { return !_blocks.empty() || _cells.empty(); }
  // The block record of a masked cell of a painted figure; null otherwise.
  const BlockData* Block(int x, int y) const;

  // Every masked cell gets the colour's id, type and points at its own position, and
  // the colour becomes the main block.
  void Paint(const BlockData& colour);
  // Copies id, type and points into one masked cell of a painted figure (a diamond);
  // the main block stays. Ignored for a cell that has no block.
  void SetBlock(CellPos cell, const BlockData& source);

  // Cell [x, y] of the result is cell [y, height - 1 - x] of this figure, once per
  // turn; width and height swap. Name and id are kept; the result is unpainted.
  FigureData RotatedCounterClockwise(int quarterTurns) const;

 private:
  size_t IndexOf(int x, int y) const { return static_cast<size_t>(x) * static_cast<size_t>(_height) + static_cast<size_t>(y); }

  std::string _name;
  int32_t _id = 0;
  int32_t _mainBlockId = 0;
  int32_t _width = 0;
  int32_t _height = 0;
  std::vector<bool> _mask;
  std::vector<std::optional<BlockData>> _blocks;  // empty until painted, else like _mask
  std::vector<CellPos> _cells;
  FigureShape _shape;
};

}  // namespace Vornek::Quintar::Blocks
