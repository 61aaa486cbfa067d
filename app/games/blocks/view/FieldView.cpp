/*
 * Builds one view per field cell and turns world positions into cells. Init fills the _views array
 * by CellIndex, and every lookup goes through BlockAt, which gives null outside the field or for a
 * missing view. The figure queries take the world positions of a figure's blocks and test them
 * against these cell views.
 */
#include "app/games/blocks/view/FieldView.h"

#include <string>

#include "app/games/blocks/core/BlocksErrors.h"
#include "app/games/blocks/view/FigureView.h"
#include "engine/transform/Transform.h"

namespace Vornek::Quintar::Blocks {

void FieldView::Init(const Field& field, const std::vector<BlockConfig>& blockConfigs) {
  const BlockConfig* empty = FirstOfType(blockConfigs, BlockType::Empty);
  // Checked before anything is destroyed, so a bad config leaves the existing views in place.
  if (!empty) throw BlocksConfigError(NO_EMPTY_BLOCKS_MESSAGE);
  for (auto& view : _views)
    if (auto* v = view.Get()) Engine::Destroy(&v->gameObject());
  // Emptied before the root check, so without a root every lookup finds null.
  _views = {};
  auto* root = blocksRoot.Get();
  if (!root) return;
  for (int y = 0; y < FIELD_HEIGHT; ++y) {
    for (int x = 0; x < FIELD_WIDTH; ++x) {
      auto* view = blockViewTemplate.Instantiate<BlockView>(*root);
      if (!view) continue;
      view->SetMatrixPosition(field.Block(x, y).matrixPosition);
      view->SetSprite(empty->sprite);
      view->HidePreview();
      view->HideBonusPreview();
      Engine::Transform::Of(view->gameObject())
          .SetLocalPosition({static_cast<float>(x) * BLOCK_VIEW_SIZE, static_cast<float>(y) * BLOCK_VIEW_SIZE, -0.1f});
      view->gameObject().SetName("Block[" + std::to_string(x) + "," + std::to_string(y) + "]");
      view->gameObject().SetActive(true);
      _views[static_cast<size_t>(CellIndex(x, y))] = view;
    }
  }
}

BlockView* FieldView::BlockAt(CellPos cell) const {
  return IsInsideField(cell) ? _views[static_cast<size_t>(CellIndex(cell.x, cell.y))].Get() : nullptr;
}

BlockView* FieldView::GetBlockAtPosition(Engine::Vector3 position) const {
  // The first match wins: a point on an edge inside two views goes to the lower x, then the lower
  // y.
  for (int x = 0; x < FIELD_WIDTH; ++x)
    for (int y = 0; y < FIELD_HEIGHT; ++y)
      if (auto* view = BlockAt({x, y}); view && view->IsPositionInside(position)) return view;
  return nullptr;
}

std::vector<BlockView*> FieldView::GetBlocksByFigure(const FigureView& figureView) const {
  std::vector<BlockView*> result;
  for (const auto& handle : figureView.BlockViews()) {
    auto* block = handle.Get();
    BlockView* cell = block ? GetBlockAtPosition(block->WorldPosition()) : nullptr;
    // All or nothing: one block off the field or already destroyed empties the result, so callers
    // never get part of a figure.
    if (!cell) return {};
    result.push_back(cell);
  }
  return result;
}

std::optional<CellPos> FieldView::GetFigureProjection(const FigureView& figureView) const {
  const auto& blocks = figureView.BlockViews();
  if (blocks.empty()) return std::nullopt;
  auto* first = blocks.front().Get();
  BlockView* cell = first ? GetBlockAtPosition(first->WorldPosition()) : nullptr;
  if (!cell) return std::nullopt;
  const CellPos at = cell->MatrixPosition(), own = first->MatrixPosition();
  // The cell where the figure's (0, 0) falls: a first block with own position (1, 0) over cell (4,
  // 3) gives (3, 3), and over (0, 3) gives (-1, 3). Only the first block is tested, so a result
  // doesn't mean that the figure fits.
  return CellPos{at.x - own.x, at.y - own.y};
}

}  // namespace Vornek::Quintar::Blocks
