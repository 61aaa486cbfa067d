#pragma once
// A pop-up that appears at the given point, flies `animationFlyDistance` canvas pixels along
// `animationDirection` over `animationTimeSeconds`, and fades out over the second half of
// that time. Positions are screen pixels, turned into canvas units by the canvas's scale.

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/popups/BasePopupAnimation.h"

namespace Vornek::Framework::UI {

class FlyToAndFadePopupAnimation : public BasePopupAnimation {
 public:
  // Editor-set.
  Engine::ComponentHandle<Engine::UI::RectTransform> animationTargetTransform;
  Engine::ComponentHandle<Engine::UI::CanvasGroup> animationTargetCanvasGroup;
  float animationTimeSeconds = 1;
  float animationFlyDistance = 100;
  Engine::Vector2 animationDirection{0, 1};

  // onComplete runs when the move ends. Without a target transform it runs at once (logged),
  // so the pop-up never stays on screen.
  void Run(Engine::Vector3 screenPosition, std::function<void()> onComplete) override;
  void Kill() override;
};

}  // namespace Vornek::Framework::UI
