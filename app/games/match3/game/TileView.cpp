/*
 * Turns pointer input on a cell into click and drag events that carry the cell's position; the
 * lock set by the first drag holds until the next press.
 */
#include "app/games/match3/game/TileView.h"

#include <cmath>

namespace Vornek::Quintar::Match3 {

void TileView::OnPointerDown(const Engine::UI::PointerEventData&) { _dragLocked = false; }

void TileView::OnPointerUp(const Engine::UI::PointerEventData&) {
  if (_ctx.onTileViewClick) _ctx.onTileViewClick->Notify(_ctx.position);
}

void TileView::OnDrag(const Engine::UI::PointerEventData& data) {
  if (_dragLocked) return;
  if (_ctx.onTileViewDrag) _ctx.onTileViewDrag->Notify(_ctx.position, DragDirection(data.delta));
  _dragLocked = true;
}

Position TileView::DragDirection(Engine::Vector2 delta) {
  // Equal axes count as vertical: (3, 3) gives UP, (-5, 2) gives LEFT.
  if (std::fabs(delta.x) > std::fabs(delta.y)) return delta.x > 0 ? RIGHT : LEFT;
  return delta.y > 0 ? UP : DOWN;
}

}  // namespace Vornek::Quintar::Match3
