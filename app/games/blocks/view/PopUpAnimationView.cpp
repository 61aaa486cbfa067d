#include "app/games/blocks/view/PopUpAnimationView.h"

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace Vornek::Quintar::Blocks {

void PopUpAnimationView::Run(const PopUpAnimationSettings& settings, Engine::Vector2 screenPosition,
                             std::function<void()> onComplete) {
  float scale = Engine::UI::Canvas::ScaleFactorOf(gameObject());
  if (scale <= 0) scale = 1;
  if (settings.showTime) showTime = *settings.showTime;
  if (settings.scaleInDuration) scaleInDuration = *settings.scaleInDuration;
  auto* target = animationTargetTransform.Get();
  if (!target) {
    if (onComplete) onComplete();
    return;
  }
  target->SetAnchoredPosition(screenPosition / scale);
  auto& transform = Engine::Transform::Of(target->gameObject());
  transform.SetLocalScale({scaleInValue, scaleInValue, scaleInValue});
  Engine::Tween::Kill(target);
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
