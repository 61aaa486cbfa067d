/*
 * Places a pop-up and plays one tween sequence on it: a scale step, a hold, then the completion.
 * The target transform is the key that ties the sequence to its owner, both for replacing a
 * running one and for stopping it on destruction. The element fills its labels first and passes
 * its completion on to the animation.
 */
#include "app/games/blocks/view/PopUpAnimationView.h"

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace Vornek::Quintar::Blocks {

Engine::Transform& PlacePopupTarget(Engine::UI::RectTransform& target, const Engine::GameObject& view,
                                    Engine::Vector2 screenPosition, float scale) {
  float canvasScale = Engine::UI::Canvas::ScaleFactorOf(view);
  // Guards the division below against a zero or negative factor. With a factor of 1.5, pixel (540,
  // 960) becomes (360, 640) in canvas units.
  if (canvasScale <= 0) canvasScale = 1;
  target.SetAnchoredPosition(screenPosition / canvasScale);
  auto& transform = Engine::Transform::Of(target.gameObject());
  transform.SetLocalScale({scale, scale, scale});
  Engine::Tween::Kill(&target);
  return transform;
}

void PopUpAnimationView::Run(const PopUpAnimationSettings& settings, Engine::Vector2 screenPosition,
                             std::function<void()> onComplete) {
  if (settings.showTime) showTime = *settings.showTime;
  if (settings.scaleInDuration) scaleInDuration = *settings.scaleInDuration;
  auto* target = animationTargetTransform.Get();
  if (!target) {
    if (onComplete) onComplete();
    return;
  }
  auto& transform = PlacePopupTarget(*target, gameObject(), screenPosition, scaleInValue);
  Engine::Tween::NewSequence()
      .Append(Engine::Tween::Scale(transform, scaleInValue, scaleInDuration).SetEase(scaleInEase))
      .AppendInterval(showTime)
      .AppendCallback([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      })
      .SetTarget(target);
}

void PopUpAnimationView::Kill() {
  if (auto* target = animationTargetTransform.Get()) Engine::Tween::Kill(target);
}

void PopUpAnimationElementView::Initialize(const PopUpAnimationSettings& settings, std::function<void()> onComplete) {
  for (auto& text : messageTexts)
    if (auto* t = text.Get()) t->SetText(settings.message);
  if (auto* animation = popupAnimation.Get())
    animation->Run(settings, settings.screenPosition, std::move(onComplete));
  else if (onComplete)
    onComplete();
  gameObject().SetActive(true);
}

void PopUpAnimationElementView::OnDestroyed() {
  if (auto* animation = popupAnimation.Get()) animation->Kill();
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::Blocks
