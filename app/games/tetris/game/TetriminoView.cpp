/*
 * Keeps a piece's blocks in step with the rules model until the piece locks, then removes them row
 * by row. The model's callbacks lead to Draw, which fills the slots in _blocks from the pool;
 * DestroyLine empties slots, and a cleared block comes back through OnBlockDestroyed. BlockPool
 * must be set before InitiateTetrimino, since Draw does nothing without it.
 */
#include "app/games/tetris/game/TetriminoView.h"

namespace Vornek::Quintar::Tetris {

using TetrisEngine::TetriminosPiece::Tetrimino;

size_t TetriminoView::BlockCount() const {
  size_t count = 0;
  for (auto& block : _blocks) count += block.IsAlive() ? 1 : 0;
  return count;
}

void TetriminoView::InitiateTetrimino(TetrisEngine::TetriminosPiece::TetriminoPtr piece, const std::string& ghostSprite) {
  CurrentTetrimino = std::move(piece);
  _isPreview = !ghostSprite.empty();
  if (!_isPreview) {
    // The piece outlives its view in the hold slot: its listeners find nothing once released.
    Engine::ComponentHandle<TetriminoView> self(this);
    // Captures a raw pointer, as an owning one stored in the piece would keep the piece alive
    // through itself. The comparison is needed because a pooled view may by now show another
    // piece.
    CurrentTetrimino->OnChangePosition = [self, piece = CurrentTetrimino.get()] {
      if (auto* view = self.Get(); view && view->CurrentTetrimino.get() == piece) view->ChangePosition();
    };
    CurrentTetrimino->OnChangeRotation.push_back([self, piece = CurrentTetrimino.get()] {
      if (auto* view = self.Get(); view && view->CurrentTetrimino.get() == piece) view->Draw();
    });
  }
  _blockSprite = _isPreview ? ghostSprite : CurrentTetrimino->block;
  ChangePosition();
  Draw();
}

void TetriminoView::ChangePosition() {
  if (!CurrentTetrimino || CurrentTetrimino->isLocked) return;
  _tetriminoPosition = CurrentTetrimino->CurrentPosition();
  Draw();
}

void TetriminoView::ForcePosition(int x, int y) {
  _tetriminoPosition = {x, y};
  Draw();
}

void TetriminoView::Draw() {
  // Once the piece is locked, a redraw would refill the slots that row clears have emptied.
  if (!CurrentTetrimino || CurrentTetrimino->isLocked || !BlockPool) return;
  const int rotation = CurrentTetrimino->CurrentRotation();
  size_t k = 0;
  for (int row = 0; row < Tetrimino::BLOCK_AREA; ++row)
    for (int column = 0; column < Tetrimino::BLOCK_AREA; ++column) {
      if (!CurrentTetrimino->ValidBlock(rotation, row, column)) continue;
      // k numbers the filled cells in reading order, so after a turn the same blocks move to the
      // new cells.
      TetriminoBlockView* block = k < _blocks.size() ? _blocks[k].Get() : nullptr;
      if (!block) {
        block = BlockPool->Collect(&gameObject(), Engine::Vector3{}, false);
        if (!block) return;
        block->SetBlock(_blockSprite);
        block->SetTrailColors(CurrentTetrimino->trailStartColor, CurrentTetrimino->tarilEndColor);
        block->SetTrailActive(_trailActive);
        Engine::ComponentHandle<TetriminoView> self(this);
        block->OnDestroyed = [self](TetriminoBlockView* destroyed) {
          if (auto* view = self.Get()) view->OnBlockDestroyed(destroyed);
        };
        if (k < _blocks.size()) _blocks[k] = block;
        else _blocks.emplace_back(block);
      }
      // With the piece at (3, 5), the cell at row 1, column 2 lands on (5, 6).
      block->MoveTo(_tetriminoPosition.x + column, _tetriminoPosition.y + row);
      ++k;
    }
}

void TetriminoView::SetTrailsActive(bool active) {
  _trailActive = active;
  for (auto& handle : _blocks)
    if (auto* block = handle.Get()) block->SetTrailActive(active);
}

// Several full rows have to be cleared from top to bottom. With 18 and 19 full, clearing 18 moves
// a block from 17 to 18, and clearing 19 moves it on to 19; in reverse, a block in 18 would slip
// to 19 and miss its own clear.
void TetriminoView::DestroyLine(int row) {
  for (auto& handle : _blocks) {
    auto* block = handle.Get();
    if (!block || !block->isUsing()) continue;
    if (block->Position.y == row) {
      // Emptied first, so that OnRelease does not release a block still playing its clear.
      handle.Reset();
      block->Destroy();
    } else if (block->Position.y < row) {
      MoveBlockByLineDestroy(*block, block->Position.x, block->Position.y + 1);
    }
  }
}

void TetriminoView::OnBlockDestroyed(TetriminoBlockView* block) {
  if (BlockPool) BlockPool->Release(block);
  if (BlockCount() == 0 && OnDestroyed) OnDestroyed(this);
}

void TetriminoView::OnRelease() {
  _trailActive = false;
  for (auto& handle : _blocks)
    if (auto* block = handle.Get(); block && BlockPool) BlockPool->Release(block);
  _blocks.clear();
  // A preview leaves the callback alone, as it may belong to another view of the same piece. A
  // piece's old view has to be released before a new one is initiated for it, or this would cut
  // off the new view.
  if (CurrentTetrimino && CurrentTetrimino->OnChangePosition && !_isPreview) CurrentTetrimino->OnChangePosition = nullptr;
  CurrentTetrimino = nullptr;
  PoolingObject::OnRelease();
}

}  // namespace Vornek::Quintar::Tetris
