// The Match3 grid's views: one TileView per cell, made from the cell template and placed so
// that cell (x, y) has its centre at (x + tileSize.x / 2, y + tileSize.y / 2) in the grid's
// space (the grid object sits at the world's origin under the level).
#pragma once

#include <vector>

#include "app/games/match3/game/TileView.h"
#include "engine/geometry/Geometry.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::Match3 {

class TileFieldView : public Framework::BaseComponent {
 public:
  struct Ctx {
    Framework::ViewTemplate TileViewAsset;  // its root carries a TileView
    MapsConfig mapsConfig;
  };

  TileFieldView& SetCtx(Ctx ctx);
  // One cell view per (x, y); a template that makes no TileView leaves the cell without one.
  void Create();

  Engine::Vector3 TilePositionToGlobal(Position p) const;
  Position FieldSize() const { return _fieldSize; }
  // Null outside the field or for a cell without a view.
  TileView* TileViewAt(Position p) const;
  const std::vector<Engine::ComponentHandle<TileView>>& TileViews() const { return _tileViews; }

 private:
  Ctx _ctx;
  Position _fieldSize;
  TileSize _tileSize;
  std::vector<Engine::ComponentHandle<TileView>> _tileViews;  // x * height + y
};

}  // namespace Vornek::Quintar::Match3
