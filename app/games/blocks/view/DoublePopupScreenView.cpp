/*
 * Plays a two-line pop-up as one tween sequence and reports its end through a completion callback.
 * Initialize fills in the texts, starts the animation and then activates the object; destroying
 * the item kills the sequence.
 */
#include "app/games/blocks/view/DoublePopupScreenView.h"

#include "app/games/blocks/view/PopUpAnimationView.h"
#include "engine/transform/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace Vornek::Quintar::Blocks {

void DoublePopupAnimationView::Run(Engine::Vector3 screenPosition, std::function<void()> onComplete) {
  auto* target = animationTargetTransform.Get();
  if (!target) {
    if (onComplete) onComplete();
    return;
  }
  auto& transform = PlacePopupTarget(*target, gameObject(), screenPosition.xy(), scale2Value);
  // With the default settings this lasts 0.2 + 0.6 + 0.2 = 1 second before the callback.
  Engine::Tween::NewSequence()
      .Append(Engine::Tween::Scale(transform, scale1Value, scale1Duration).SetEase(scale1Ease))
      .AppendInterval(showTime)
      .Append(Engine::Tween::Scale(transform, scale2Value, scale2Duration).SetEase(scale2Ease))
      .AppendCallback([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      })
      .SetTarget(target);
}

void DoublePopupAnimationView::Kill() {
  // Finds the sequence through the target it was tagged with in Run, so no tween handle is stored.
  if (auto* target = animationTargetTransform.Get()) Engine::Tween::Kill(target);
}

void DoublePopupScreenItemView::Initialize(const DoublePopupScreenSettings& settings,
                                           std::function<void()> onComplete) {
  for (auto* text : {messageText1.Get(), messageText1Shadow.Get()})
    if (text) text->SetText(settings.message1);
  for (auto* text : {messageText2.Get(), messageText2Shadow.Get()})
    if (text) text->SetText(settings.message2);
  // Without an animation, or when it has no target, onComplete runs inside this call, before the
  // object is activated below.
  if (auto* animation = popupAnimation.Get())
    animation->Run(Engine::Vector3(settings.screenPosition, 0), std::move(onComplete));
  else if (onComplete)
    onComplete();
  gameObject().SetActive(true);
}

void DoublePopupScreenItemView::OnDestroyed() {
  // Killed before the base teardown, so the sequence stops scaling a target that is going away.
  if (auto* animation = popupAnimation.Get()) animation->Kill();
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::Blocks
