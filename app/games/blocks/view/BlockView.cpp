/*
 * Guards each sprite access with a handle check, so a view with a missing renderer ignores the
 * call. The two previews go through one helper that switches their objects on and off, while the
 * main picture only has its renderer enabled or disabled.
 */
#include "app/games/blocks/view/BlockView.h"

#include <cmath>

#include "engine/transform/Transform.h"

namespace Vornek::Quintar::Blocks {
namespace {

void ShowRenderer(const Engine::ComponentHandle<Engine::SpriteRenderer>& renderer, const std::string* sprite) {
  auto* r = renderer.Get();
  if (!r) return;
  if (sprite) r->SetSprite(*sprite);
  // Deactivates the whole object, so a preview renderer sharing the cell's object would hide the
  // cell too.
  r->gameObject().SetActive(sprite != nullptr);
}

}  // namespace

const std::string& BlockView::Sprite() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  auto* r = spriteRenderer.Get();
  return r ? r->Sprite() : none;
}

void BlockView::SetSprite(const std::string& sprite) {
  if (auto* r = spriteRenderer.Get()) r->SetSprite(sprite);
}

void BlockView::ShowSprite(bool shown) {
  if (auto* r = spriteRenderer.Get()) r->SetEnabled(shown);
}

void BlockView::ShowPreview(const std::string& sprite) { ShowRenderer(previewSpriteRenderer, &sprite); }
void BlockView::HidePreview() { ShowRenderer(previewSpriteRenderer, nullptr); }
void BlockView::ShowBonusPreview(const std::string& sprite) { ShowRenderer(bonusPreviewSpriteRenderer, &sprite); }
void BlockView::HideBonusPreview() { ShowRenderer(bonusPreviewSpriteRenderer, nullptr); }

Engine::Vector3 BlockView::WorldPosition() const { return Engine::Transform::Of(gameObject()).Position(); }

bool BlockView::IsPositionInside(Engine::Vector3 position) const {
  const Engine::Vector3 centre = WorldPosition();
  // With the centre at (2, 3), x = 2.5 is inside and x = 2.51 is not.
  return std::abs(position.x - centre.x) <= 0.5f && std::abs(position.y - centre.y) <= 0.5f;
}

}  // namespace Vornek::Quintar::Blocks
