/*
 * Shows one cell's number, sprite and animations, with the sprites looked up in a single shared
 * TileStyleHolder that registers itself on creation. Number, style and visibility are set by
 * separate calls, so a caller that changes the number must also apply the style.
 */
#include "app/games/game2048/game/Tile.h"

#include "engine/tween/Tweens.h"

namespace Vornek::Quintar::Game2048 {
namespace {

Engine::ComponentHandle<TileStyleHolder>& Current() {
  static Engine::ComponentHandle<TileStyleHolder> instance;
  return instance;
}

}  // namespace

TileStyleHolder* TileStyleHolder::Instance() { return Current().Get(); }
void TileStyleHolder::OnCreated() { Current() = this; }
void TileStyleHolder::OnDestroyed() {
  // A holder clears the slot only if it is the registered one, so a late destruction cannot remove
  // its successor.
  if (Current().Get() == this) Current() = {};
  BaseComponent::OnDestroyed();
}

// For 8 the match is 2 << 2, giving index 2; 65536 is 2 << 15, giving 15. An empty cell's 0 gives
// -1, for which ApplyStyleFromHolder keeps the old sprite.
int Tile::StyleIndexOf(int32_t n) {
  for (int i = 0; i < 16; ++i)
    if (n == (int32_t{2} << i)) return i;
  return -1;
}

void Tile::SetNumber(int32_t value) {
  number = value;
  if (auto* text = TileText.Get()) text->SetText(value ? std::to_string(value) : "");
}

void Tile::SetVisible(bool visible) {
  if (auto* image = ImageText.Get()) image->gameObject().SetActive(visible);
}

void Tile::ApplyStyle(int32_t n) { ApplyStyleFromHolder(StyleIndexOf(n)); }

void Tile::ApplyStyleFromHolder(int index) {
  auto* holder = TileStyleHolder::Instance();
  auto* image = ImageText.Get();
  if (!holder || !image || index < 0 || index >= static_cast<int>(holder->TitleStyles.size())) return;
  image->SetSprite(holder->TitleStyles[static_cast<size_t>(index)].Sprite);
}

Engine::UI::RectTransform* Tile::Picture() const {
  auto* image = ImageText.Get();
  return image ? &Engine::UI::RectTransform::Of(image->gameObject()) : nullptr;
}

void Tile::MoveFrom(Engine::Vector2 offset) {
  auto* picture = Picture();
  if (!picture) return;
  Engine::Tween::Kill(picture, true);
  picture->SetAnchoredPosition(offset);
  Engine::Tween::MoveAnchored(*picture, {0, 0}, MoveTime).SetEase(Engine::Tween::Ease::Linear);
}

void Tile::PlayAppearAnimation() {
  auto* picture = Picture();
  if (!picture) return;
  picture->SetLocalScale({0.2f, 0.2f, 1});
  Engine::Tween::Scale(*picture, 1.0f, AppearTime).SetEase(Engine::Tween::Ease::OutBack);
}

void Tile::PlayMergedAnimation() {
  auto* picture = Picture();
  if (!picture) return;
  // Resets a scale left by an interrupted animation; the two yoyo loops then go to 1.15 and back
  // to 1.
  picture->SetLocalScale({1, 1, 1});
  Engine::Tween::Scale(*picture, 1.15f, MergeTime).SetLoops(2, Engine::Tween::LoopType::Yoyo);
}

}  // namespace Vornek::Quintar::Game2048
