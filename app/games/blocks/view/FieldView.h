// The 8 x 8 cell views of the field, one BlockView per cell, laid out from the blocks
// root along the world's right and up axes one unit apart (cell (x, y) at the root's
// position + (x, y, -0.1)). It answers which cell lies under a world point or under a
// dragged figure; the rules set what each cell shows.
//
//   fieldView->Init(field, content.blockConfigs);      // every cell shows the Empty sprite
//   if (auto origin = fieldView->GetFigureProjection(*figureView)) ...
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/games/blocks/core/Field.h"
#include "app/games/blocks/view/BlockView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::Blocks {

class FigureView;

class FieldView : public Framework::BaseComponent {
 public:
  static constexpr float BLOCK_VIEW_SIZE = 1.0f;

  // Scene-set: the cell template (its root carries a BlockView) and the cells' parent.
  Framework::ViewTemplate blockViewTemplate;
  Engine::GameObjectHandle blocksRoot;

  // Creates the cells, each showing the first Empty config's sprite and named
  // "Block[x,y]". Without an Empty config: BlocksConfigError "There are no empty blocks
  // in the config". A second call replaces the cells.
  void Init(const Field& field, const std::vector<BlockConfig>& blockConfigs);

  // Null outside the field (or before Init).
  BlockView* BlockAt(CellPos cell) const;
  // The first cell, x outer and y inner, that holds the world point; null off the field.
  BlockView* GetBlockAtPosition(Engine::Vector3 position) const;
  // The cell under each block of the figure, in the figure's block order; empty when any
  // block is off the field.
  std::vector<BlockView*> GetBlocksByFigure(const FigureView& figureView) const;
  // The field position of the figure's cell (0, 0) when its first block lies over a cell;
  // only that block is looked at.
  std::optional<CellPos> GetFigureProjection(const FigureView& figureView) const;

 private:
  std::array<Engine::ComponentHandle<BlockView>, FIELD_CELLS> _views;
};

}  // namespace Vornek::Quintar::Blocks
