/*
 * Fills the label, starts the animation and hands it the completion action; on destruction it
 * kills the animation before the base class cleans up.
 */
#include "framework/ui/popups/BasePopupView.h"

#include <utility>

#include "engine/GameObject.h"

namespace Vornek::Framework::UI {

void BasePopupView::OnCreated() { BaseComponent::OnCreated(); }

void BasePopupView::Initialize(const PopupSettings& data, std::function<void()> onAnimationComplete) {
  // The label is optional: without one the animation still runs and completes.
  if (auto* text = messageText.Get()) text->SetText(data.message);
  if (auto* animation = popupAnimation.Get()) {
    animation->Run(Engine::Vector3(data.screenPosition, 0), std::move(onAnimationComplete));
  } else {
    // Completing at once lets the container remove a pop-up that could never finish.
    Debug::LogError("BasePopupView: no popup animation on " + gameObject().Name(), this);
    if (onAnimationComplete) onAnimationComplete();
  }
  // Activated last, so a template built inactive appears with its message already in place.
  gameObject().SetActive(true);
}

void BasePopupView::OnDestroyed() {
  if (auto* animation = popupAnimation.Get()) animation->Kill();
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Framework::UI
