// Engine::UI::CanvasScaler: on a root canvas, sets the scale factor that fits a layout made
// for `referenceResolution` onto the screen, matching its width (0), its height (1) or a
// blend of both (in log space, so 0.5 is the geometric mean). Applied when added (if the
// canvas is already there) and in every update, so a window resize re-fits the UI.
#pragma once

#include "engine/Component.h"
#include "engine/geometry/Geometry.h"

namespace Engine::UI {

class CanvasScaler : public Component {
 public:
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution);  // a size below 1 is refused (logged)
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);  // clamped to 0..1

  // The factor for a screen of this size.
  float FactorFor(Vector2 screen) const;
  void Apply();

 protected:
  void OnCreated() override { Apply(); }
  void Update() override { Apply(); }

 private:
  Vector2 referenceResolution_{1080, 1920};
  float match_ = 0;
};

}  // namespace Engine::UI
