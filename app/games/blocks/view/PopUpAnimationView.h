// The animated text pop-ups of the field clear: PopUpAnimationView places its target at a
// screen position, scales it in and holds it for its show time on the game clock, then
// reports its end; PopUpAnimationElementView writes the message into its labels and runs
// it; PopUpAnimationScreenView spawns one per ShowPopup (Framework::UI::PopupContainer).
//
//   popUps->ShowPopup({{width / 2, height / 2 + 64}, "No space left", 0.2f, 1.6f});
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry/Geometry.h"
#include "engine/transform/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/popups/PopupContainer.h"

namespace Vornek::Quintar::Blocks {

// Where, what, and its timing (none: the view's own).
struct PopUpAnimationSettings {
  Engine::Vector2 screenPosition;  // pixels
  std::string message;
  std::optional<float> scaleInDuration;
  std::optional<float> showTime;
  bool operator==(const PopUpAnimationSettings&) const = default;
};

// Puts a pop-up's target at the screen position (divided by the scale factor of the canvas
// above `view`) at the given scale, its running tweens stopped; the target's transform.
Engine::Transform& PlacePopupTarget(Engine::UI::RectTransform& target, const Engine::GameObject& view,
                                    Engine::Vector2 screenPosition, float scale);

class PopUpAnimationView : public Framework::BaseComponent {
 public:
  // Scene-set.
  Engine::ComponentHandle<Engine::UI::RectTransform> animationTargetTransform;
  float scaleInValue = 1;
  float scaleInDuration = 0.2f;
  Engine::Tween::Ease scaleInEase = Engine::Tween::Ease::OutBack;
  float showTime = 1;

  // Settings that carry a show time or scale-in duration replace the view's own (for later
  // runs too). Without a target the completion runs at once.
  void Run(const PopUpAnimationSettings& settings, Engine::Vector2 screenPosition, std::function<void()> onComplete);
  void Kill();
};

class PopUpAnimationElementView : public Framework::BaseComponent {
 public:
  // Scene-set.
  std::vector<Engine::ComponentHandle<Engine::UI::Text>> messageTexts;
  Engine::ComponentHandle<PopUpAnimationView> popupAnimation;

  void Initialize(const PopUpAnimationSettings& settings, std::function<void()> onComplete);

 protected:
  void OnDestroyed() override;
};

class PopUpAnimationScreenView
    : public Framework::UI::PopupContainer<PopUpAnimationElementView, PopUpAnimationSettings> {};

}  // namespace Vornek::Quintar::Blocks
