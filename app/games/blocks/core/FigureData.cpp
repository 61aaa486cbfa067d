/*
 * Builds a figure from its mask and keeps the block records laid over that mask. The constructor
 * derives the cell list and then the shape from the mask, and rotation goes through it again, so
 * the three agree. Colours are a separate step: SetBlock has an effect only after Paint.
 */
#include "app/games/blocks/core/FigureData.h"

#include <utility>

#include "app/games/blocks/core/BlocksErrors.h"

namespace Vornek::Quintar::Blocks {

FigureData::FigureData(std::string name, int32_t id, int32_t width, int32_t height, std::vector<bool> mask)
    : _name(std::move(name)), _id(id), _width(width), _height(height), _mask(std::move(mask)) {
  // The signs are tested first, since a negative size cast to size_t would become a huge number.
  if (width < 0 || height < 0 || _mask.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    throw BlocksConfigError("Figure '" + _name + "': a mask of " + std::to_string(_mask.size()) + " cells for " +
                            std::to_string(width) + " x " + std::to_string(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (_mask[IndexOf(x, y)]) _cells.push_back({x, y});
  _shape = FigureShape(_cells);
}

FigureData FigureData::FromConfig(const FigureConfig& config) {
  std::vector<bool> mask(config.mask.size());
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = config.mask[i] == 1;
  return FigureData(config.figureName, config.id, config.width, config.height, std::move(mask));
}

bool FigureData::IsMasked(int x, int y) const {
  // Without the range tests a cell past the top would read the next column: at height 2, (0, 2)
  // has index 2, which is (1, 0).
  return x >= 0 && y >= 0 && x < _width && y < _height && _mask[IndexOf(x, y)];
}

const BlockData* FigureData::Block(int x, int y) const {
  if (_blocks.empty() || !IsMasked(x, y)) return nullptr;
  const auto& block = _blocks[IndexOf(x, y)];
  return block ? &*block : nullptr;
}

void FigureData::Paint(const BlockData& colour) {
  // Drops cells changed by an earlier SetBlock; holes stay without a record.
  _blocks.assign(_mask.size(), std::nullopt);
  for (CellPos c : _cells)
    _blocks[IndexOf(c.x, c.y)] = BlockData{colour.id, colour.type, c, colour.placePoints, colour.destroyPoints};
  _mainBlockId = colour.id;
}

void FigureData::SetBlock(CellPos cell, const BlockData& source) {
  // Past this test the record exists, as Paint fills every masked cell.
  if (_blocks.empty() || !IsMasked(cell.x, cell.y)) return;
  auto& block = _blocks[IndexOf(cell.x, cell.y)];
  block->id = source.id;
  block->type = source.type;
  block->placePoints = source.placePoints;
  block->destroyPoints = source.destroyPoints;
}

FigureData FigureData::RotatedCounterClockwise(int quarterTurns) const {
  int w = _width, h = _height;
  std::vector<bool> mask = _mask;
  for (int turn = 0; turn < quarterTurns; ++turn) {
    // The new grid is h wide and w tall: new [x, y] = old [y, h - 1 - x].
    std::vector<bool> rotated(mask.size());
    for (int x = 0; x < h; ++x)
      for (int y = 0; y < w; ++y)
        rotated[static_cast<size_t>(x) * w + y] = mask[static_cast<size_t>(y) * h + (h - 1 - x)];
    // The next turn reads the turned grid, so the sizes must swap with it. In a 3 x 2 figure, cell
    // (2, 0) lands on (1, 2) after one turn.
    mask = std::move(rotated);
    std::swap(w, h);
  }
  return FigureData(_name, _id, w, h, std::move(mask));
}

}  // namespace Vornek::Quintar::Blocks
