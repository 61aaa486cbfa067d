// One block of a piece on the grid: its sprite, a trail while the piece drops fast, and the
// row-clear animation (a white flash left to right, the explosion, a shrink) after which
// it tells its piece view and goes back to the pool.
#pragma once

#include <functional>

#include "app/games/tetris/core/TetrisTypes.h"
#include "app/games/tetris/game/Pooling.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Vornek::Quintar::Tetris {

class TetriminoBlockView : public Pooling::PoolingObject {
 public:
  static constexpr double AnimationMovementDuration = 0.4;
  static constexpr double AnimationScaleDuration = 0.2;
  static constexpr double AnimationDelay = 0.02;

  // Editor-set.
  Engine::ComponentHandle<Engine::SpriteRenderer> _spriteRenderer;
  Engine::ComponentHandle<Engine::SpriteRenderer> _trailRenderer;
  Engine::ComponentHandle<Engine::ParticleSystem> _explosionFx;
  std::string _whiteSprite = "tetris_white";

  TetrisEngine::Vector2Int Position;
  std::function<void(TetriminoBlockView*)> OnDestroyed;

  std::string objectName() const override { return "TetriminoBlock"; }

  void SetBlock(const std::string& sprite);
  void SetTrailColors(TetrisEngine::TrailColor start, TetrisEngine::TrailColor end);
  void SetTrailActive(bool active);
  void MoveTo(int x, int y);
  void SmoothlyMoveTo(int x, int y);
  void Destroy();
  void OnRelease() override;

 private:
  Engine::Tween::TweenHandle _movement;
  Engine::Tween::Sequence _destroying;
};

}  // namespace Vornek::Quintar::Tetris
