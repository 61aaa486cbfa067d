// Draws one piece with blocks from the block pool, reusing a block per slot across
// redraws; the ghost piece is a view in preview mode (no listeners on the piece). A locked
// piece is not drawn again: its blocks only leave by row clears, and when the last has
// gone the view tells the game, which releases it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/games/tetris/core/Tetrimino.h"
#include "app/games/tetris/game/Pooling.h"
#include "app/games/tetris/game/TetriminoBlockView.h"

namespace Vornek::Quintar::Tetris {

class TetriminoView : public Pooling::PoolingObject {
 public:
  TetrisEngine::TetriminosPiece::TetriminoPtr CurrentTetrimino;
  Pooling::Pooling<TetriminoBlockView>* BlockPool = nullptr;
  std::function<void(TetriminoView*)> OnDestroyed;

  std::string objectName() const override { return "TetriminoView"; }
  bool IsLocked() const { return CurrentTetrimino && CurrentTetrimino->isLocked; }
  TetrisEngine::Vector2Int DrawnPosition() const { return _tetriminoPosition; }
  size_t BlockCount() const;

  // ghostSprite empty: the falling piece, drawn with its own sprite and following it.
  void InitiateTetrimino(TetrisEngine::TetriminosPiece::TetriminoPtr piece, const std::string& ghostSprite = "");
  void ChangePosition();
  void Draw();
  void ForcePosition(int x, int y);
  void DestroyLine(int row);
  void MoveBlock(TetriminoBlockView& block, int x, int y) { block.MoveTo(x, y); }
  void MoveBlockByLineDestroy(TetriminoBlockView& block, int x, int y) { block.SmoothlyMoveTo(x, y); }
  void SetTrailsActive(bool active);
  void OnBlockDestroyed(TetriminoBlockView* block);
  void OnRelease() override;

 private:
  std::vector<Engine::ComponentHandle<TetriminoBlockView>> _blocks;  // an empty slot once destroyed
  std::string _blockSprite;
  bool _trailActive = false;
  bool _isPreview = false;
  TetrisEngine::Vector2Int _tetriminoPosition;
};

}  // namespace Vornek::Quintar::Tetris
