/*
 * Drives the scene frame by frame. SetCtx supplies the UFO and the background with their inputs,
 * and their updates return early until then. The UFO adds a falling and a forward velocity to its
 * position, the camera reads its target's x in LateUpdate, after the Update calls of the frame,
 * and the background scrolls its tiles and recycles the first one. A contact is only passed on
 * through onCollision.
 */
#include "app/games/ufo_rush/game/UfoViews.h"

#include "engine/Time.h"
#include "engine/Timers.h"
#include "engine/transform/Transform.h"
#include "engine/tween/Tweens.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UfoRush {

void UfoView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  _initialized = true;
  if (_ctx.isMovementActive)
    ::Rx::AddTo(_ctx.isMovementActive->Subscribe([this](const bool& active) { OnMovementIsActiveChanged(active); }),
                gameObject());
  if (_ctx.onAddVerticalVelocity)
    ::Rx::AddTo(_ctx.onAddVerticalVelocity->Subscribe([this] { Jump(); }), gameObject());
}

void UfoView::Update() {
  if (!_initialized || !_ctx.gameState || _ctx.gameState->Value() == GameState::Start) return;
  Move(static_cast<float>(Engine::Time::DeltaTime()));
}

void UfoView::Move(float dt) {
  // Only the displacement is scaled by the speed multiplier, not this step, so a higher multiplier
  // makes jumps higher without making them last longer.
  _gravityVelocity = _gravityVelocity - gravityVelocity * dt;
  const float speed = _ctx.speedMultiplier ? _ctx.speedMultiplier->Value() : 1.0f;
  auto& transform = Engine::Transform::Of(gameObject());
  transform.SetPosition(transform.Position() + (_gravityVelocity + _movementVelocity) * (speed * dt));
}

void UfoView::Jump() {
  // The limit is tested only here, so a jump from y 2.9 still carries the UFO to about 4.
  if (Engine::Transform::Of(gameObject()).Position().y > maxHeight) return;
  // Replaces the velocity instead of adding to it, so quick repeated jumps do not stack and a fast
  // fall is cancelled at once.
  _gravityVelocity = jumpVelocity;
  if (auto* smoke = smokeFx.Get()) smoke->Emit(50);
}

void UfoView::OnMovementIsActiveChanged(bool active) { _movementVelocity = active ? movementVelocity : Engine::Vector3{}; }

void UfoView::OnTriggerEnter(Engine::BoxCollider2D& other) {
  if (_ctx.onCollision) _ctx.onCollision->Notify(ColliderHandle(&other));
}

void CoinView::Destroy() {
  if (auto* sprite = _spriteRenderer.Get()) sprite->SetEnabled(false);
  // Without its collider the coin cannot be hit again while the points text floats up.
  if (auto* collider = _collider.Get()) collider->SetEnabled(false);
  if (auto* text = _pointsText.Get()) {
    text->gameObject().SetActive(true);
    auto& transform = Engine::Transform::Of(text->gameObject());
    Engine::Tween::Move(transform, transform.Position() + Engine::Vector3{0, 0.5f, 0}, 1.0);
    Engine::Tween::Fade(*text, 0, 1.0);
  }
  Engine::GameObjectHandle coin(&gameObject());
  // The 2 second delay outlasts the 1 second tweens on the text.
  Engine::Timers::Start(Engine::TimeKind::Game, 2.0, 0, [coin] { Engine::Destroy(coin); });
}

void CameraFollow::Start() { _z = Engine::Transform::Of(gameObject()).Position().z; }

void CameraFollow::LateUpdate() {
  auto* t = target.Get();
  if (!t) return;
  Engine::Transform::Of(gameObject()).SetPosition({t->Position().x - xOffset, 0, _z});
}

void Background::Update() {
  if (!_initialized || !_gameState || _gameState->Value() != GameState::Action) return;
  const float dt = static_cast<float>(Engine::Time::DeltaTime());
  for (size_t i = 0; i < layers.size() && i < layersSpeeds.size(); ++i) {
    auto* layer = layers[i].Get();
    if (!layer) continue;
    for (size_t c = 0; c < layer->ChildCount(); ++c) {
      auto& tile = Engine::Transform::Of(*layer->GetChild(c));
      tile.SetPosition(tile.Position() + Engine::Vector3{layersSpeeds[i] * dt, 0, 0});
    }
    if (layer->ChildCount() < 2) continue;
    auto& first = Engine::Transform::Of(*layer->GetChild(0));
    if (first.LocalPosition().x >= minLocalXPosition) continue;
    // Both values must be read before SetAsLastSibling shifts the child indices. With tiles at
    // local x -20.1, -10.1 and -0.1 the step is 10, and the first tile lands at -0.1 + 9.99 =
    // 9.89, a slight overlap that hides the seam. The step is a world distance added to a local
    // position, so layers must not be scaled or rotated.
    const auto step = Engine::Transform::Of(*layer->GetChild(1)).Position() - first.Position();
    const auto lastLocal = Engine::Transform::Of(*layer->GetChild(layer->ChildCount() - 1)).LocalPosition();
    layer->GetChild(0)->SetAsLastSibling();
    first.SetLocalPosition(lastLocal + step * 0.999f);
  }
}

}  // namespace Vornek::Quintar::UfoRush
