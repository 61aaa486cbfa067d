// Engine::UI::Image: shows a sprite, named by its key (the app's sprite stores hand out
// keys), tinted by a colour, optionally filled in part (progress bars, timers).
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };

  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string key) { sprite_ = std::move(key); }
  bool HasSprite() const { return !sprite_.empty(); }
  Type ImageType() const { return type_; }
  void SetImageType(Type type) { type_ = type; }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }

 private:
  std::string sprite_;
  Type type_ = Type::Simple;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace Engine::UI
