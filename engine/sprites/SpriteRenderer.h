// Engine::SpriteRenderer: a sprite in the game world, drawn by the camera at its object's
// transform (position, Z rotation, scale), centred on it, at the sprite's own size (pixels /
// pixels per unit) unless a size is set. Sprites draw in order of sorting layer, then order
// in the layer (both lower first), then hierarchy order; all of them under the UI.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/geometry/Geometry.h"

namespace Engine {

class SpriteRenderer : public Component {
 public:
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string key) { VisualState::Set(sprite_, key); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { VisualState::Set(color_, color); }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool v) { VisualState::Set(flipX_, v); }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool v) { VisualState::Set(flipY_, v); }
  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { VisualState::Set(sortingLayer_, layer); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { VisualState::Set(sortingOrder_, order); }
  // World units before the transform's scale; {0, 0} (the default): the sprite's own size.
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) { VisualState::Set(size_, size); }

 private:
  std::string sprite_;
  Color color_;
  bool flipX_ = false;
  bool flipY_ = false;
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  Vector2 size_;
};

}  // namespace Engine
