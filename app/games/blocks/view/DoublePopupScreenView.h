// The two-line pop-ups of the Blocks game (scores, combos): DoublePopupAnimationView grows its
// target to scale1Value, holds it for showTime and shrinks it back to scale2Value, on the
// game clock; DoublePopupScreenItemView writes both lines (each with its shadow; a missing
// second pair shows only the first line) and runs it; DoublePopupScreenView spawns one per
// ShowPopup (Framework::UI::PopupContainer).
//
//   scorePopups->ShowPopup({screenPoint, "+18", ""});
#pragma once

#include <functional>
#include <string>

#include "engine/geometry/Geometry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/popups/BasePopupAnimation.h"
#include "framework/ui/popups/PopupContainer.h"

namespace Vornek::Quintar::Blocks {

struct DoublePopupScreenSettings {
  Engine::Vector2 screenPosition;  // pixels
  std::string message1;
  std::string message2;
  bool operator==(const DoublePopupScreenSettings&) const = default;
};

class DoublePopupAnimationView : public Framework::UI::BasePopupAnimation {
 public:
  // Scene-set.
  Engine::ComponentHandle<Engine::UI::RectTransform> animationTargetTransform;
  float scale1Value = 1;
  float scale1Duration = 0.2f;
  Engine::Tween::Ease scale1Ease = Engine::Tween::Ease::OutBack;
  float showTime = 0.6f;
  float scale2Value = 0;
  float scale2Duration = 0.2f;
  Engine::Tween::Ease scale2Ease = Engine::Tween::Ease::InBack;

  // Without a target the completion runs at once.
  void Run(Engine::Vector3 screenPosition, std::function<void()> onComplete) override;
  void Kill() override;
};

class DoublePopupScreenItemView : public Framework::BaseComponent {
 public:
  // Scene-set; the second pair may be absent.
  Engine::ComponentHandle<Engine::UI::Text> messageText1;
  Engine::ComponentHandle<Engine::UI::Text> messageText1Shadow;
  Engine::ComponentHandle<Engine::UI::Text> messageText2;
  Engine::ComponentHandle<Engine::UI::Text> messageText2Shadow;
  Engine::ComponentHandle<Framework::UI::BasePopupAnimation> popupAnimation;

  void Initialize(const DoublePopupScreenSettings& settings, std::function<void()> onComplete);

 protected:
  void OnDestroyed() override;
};

class DoublePopupScreenView
    : public Framework::UI::PopupContainer<DoublePopupScreenItemView, DoublePopupScreenSettings> {};

}  // namespace Vornek::Quintar::Blocks
