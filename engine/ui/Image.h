// Engine::UI::Image: shows a sprite, named by its key (Engine::Sprites resolves keys to
// pictures; the app's sprite stores hand out keys), tinted by a colour; without a sprite it
// is a plain rectangle of its colour. Sliced images keep the sprite's border at its size
// and stretch the middle (panels, buttons); tiled ones repeat the sprite at its size;
// filled ones show a part of it (progress bars, timers, spinners).
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  // Horizontal: from the left (origin 0) or right (1); Vertical: from the bottom (0) or top
  // (1); Radial360: round from the top (0), right (1), bottom (2) or left (3).
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string key) { VisualState::Set(sprite_, key); }
  bool HasSprite() const { return !sprite_.empty(); }
  Type ImageType() const { return type_; }
  void SetImageType(Type type) { VisualState::Set(type_, type); }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { VisualState::Set(fillMethod_, method); }
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { VisualState::Set(fillOrigin_, origin); }
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { VisualState::Set(fillClockwise_, v); }
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { VisualState::Set(preserveAspect_, v); }

 private:
  std::string sprite_;
  Type type_ = Type::Simple;
  float fillAmount_ = 1;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace Engine::UI
