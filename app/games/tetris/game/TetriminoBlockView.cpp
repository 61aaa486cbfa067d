/*
 * Moves, tints and clears one pooled block. Position holds the grid cell and changes at once,
 * while the transform may still be sliding towards it, so row logic goes by Position. Destroy
 * plays a sequence whose last step calls OnDestroyed, through which the piece view returns the
 * block to the pool.
 */
#include "app/games/tetris/game/TetriminoBlockView.h"

#include "engine/transform/Transform.h"
#include "engine/tween/Tweens.h"

namespace Vornek::Quintar::Tetris {

namespace {
Engine::Color ToColor(TetrisEngine::TrailColor c) { return {c.r, c.g, c.b, c.a}; }
// Grid rows grow downwards and local y upwards, so cell (4, 3) sits at (4, -3).
Engine::Vector3 Local(int x, int y) { return {static_cast<float>(x), static_cast<float>(-y), 0}; }
}  // namespace

// Also undoes what Destroy left on a reused block: the white sprite and the raised sorting order.
void TetriminoBlockView::SetBlock(const std::string& sprite) {
  if (auto* renderer = _spriteRenderer.Get()) {
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(0);
  }
}

void TetriminoBlockView::SetTrailColors(TetrisEngine::TrailColor start, TetrisEngine::TrailColor end) {
  (void)end;  // the trail fades towards its end colour; one tint is drawn here
  if (auto* trail = _trailRenderer.Get()) trail->SetColor(ToColor(start));
}

void TetriminoBlockView::SetTrailActive(bool active) {
  if (auto* trail = _trailRenderer.Get()) trail->gameObject().SetActive(active);
}

void TetriminoBlockView::MoveTo(int x, int y) {
  Position = {x, y};
  Engine::Transform::Of(gameObject()).SetLocalPosition(Local(x, y));
}

void TetriminoBlockView::SmoothlyMoveTo(int x, int y) {
  Position = {x, y};
  // Stops an earlier slide, so two tweens do not drive the same transform.
  _movement.Kill();
  _movement = Engine::Tween::MoveLocal(Engine::Transform::Of(gameObject()), Local(x, y), AnimationMovementDuration);
}

void TetriminoBlockView::Destroy() {
  if (auto* renderer = _spriteRenderer.Get()) renderer->SetSortingOrder(1);  // over its neighbours
  _movement.Complete();
  auto& transform = Engine::Transform::Of(gameObject());
  _destroying = Engine::Tween::NewSequence();
  _destroying.SetTarget(this);
  // Column 0 does not wait; column 5 starts after 0.1 s and has shrunk 0.2 s later, at 0.3 s.
  _destroying.AppendInterval(static_cast<double>(Position.x) * AnimationDelay);
  _destroying.AppendCallback([this] {
    if (auto* renderer = _spriteRenderer.Get()) renderer->SetSprite(_whiteSprite);
    if (auto* fx = _explosionFx.Get()) fx->Play();
  });
  _destroying.Append(Engine::Tween::Scale(transform, 0.1f, AnimationScaleDuration));
  _destroying.AppendCallback([this] {
    // Full size is restored before the block is given up, because collecting it again does not
    // reset the scale.
    Engine::Transform::Of(gameObject()).SetLocalScale({1, 1, 1});
    if (OnDestroyed) OnDestroyed(this);
  });
}

void TetriminoBlockView::OnRelease() {
  SetTrailActive(false);
  PoolingObject::OnRelease();
}

}  // namespace Vornek::Quintar::Tetris
