/*
 * Builds the grid of cell views and finds them by cell. SetCtx must come before Create, which
 * sizes the list from the stored field size. Create and TileViewAt share one index formula and
 * must change together.
 */
#include "app/games/match3/game/TileFieldView.h"

#include "engine/transform/Transform.h"

namespace Vornek::Quintar::Match3 {

TileFieldView& TileFieldView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  _fieldSize = _ctx.mapsConfig.fieldSize;
  _tileSize = _ctx.mapsConfig.tileSize;
  return *this;
}

void TileFieldView::Create() {
  _tileViews.assign(static_cast<size_t>(_fieldSize.x * _fieldSize.y), {});
  for (int32_t x = 0; x < _fieldSize.x; ++x)
    for (int32_t y = 0; y < _fieldSize.y; ++y) {
      auto* view = _ctx.TileViewAsset.Instantiate<TileView>(gameObject());
      if (!view) continue;
      Engine::Transform::Of(view->gameObject()).SetLocalPosition(TilePositionToGlobal({x, y}));
      _tileViews[static_cast<size_t>(x * _fieldSize.y + y)] = view;
    }
}

Engine::Vector3 TileFieldView::TilePositionToGlobal(Position p) const {
  return {static_cast<float>(p.x) + _tileSize.x * 0.5f, static_cast<float>(p.y) + _tileSize.y * 0.5f, 0};
}

TileView* TileFieldView::TileViewAt(Position p) const {
  // Both axes are checked before indexing: with height 8, (0, 8) would otherwise give index 8,
  // which is cell (1, 0).
  if (p.x < 0 || p.y < 0 || p.x >= _fieldSize.x || p.y >= _fieldSize.y) return nullptr;
  return _tileViews[static_cast<size_t>(p.x * _fieldSize.y + p.y)].Get();
}

}  // namespace Vornek::Quintar::Match3
